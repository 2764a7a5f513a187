/*
 * Streams a sound to an OpenAL source through a fixed set of buffers. Each `feed` takes back the
 * buffers that have been played, refills them by `queuePiece`, and starts the source if it is not
 * running. Loops are joined while pieces are filled, so the source sees one unbroken stream.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// Left to itself, OpenAL would place a mono sound in a room and so make it quieter.
std::vector<float> onBothSpeakers(const std::vector<float>& mono) {
    std::vector<float> stereo(2 * mono.size());
    // The samples a, b become a, a, b, b.
    for (std::size_t index = 0; index < stereo.size(); ++index) stereo[index] = mono[index / 2];
    return stereo;
}

} // namespace

// The reader comes from the member, as the parameter has been moved from by then. This needs
// `_sound` to be declared before `_reader`.
Voice::Voice(std::shared_ptr<const Sound> sound, int loops)
    : _sound(std::move(sound)), _reader(_sound->reader()), _loopsLeft(loops) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(_buffers.size(), _buffers.data());
    _freeBuffers.assign(_buffers.begin(), _buffers.end());
}

Voice::~Voice() {
    // The source goes first, because a buffer still queued on a source cannot be deleted.
    alDeleteSources(1, &_source);
    alDeleteBuffers(_buffers.size(), _buffers.data());
}

void Voice::feed(double gain, double pitch) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    // Read first: a source that runs dry after this still holds played pieces, and starting it
    // now would repeat them.
    const bool isPlaying = sourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // The new last element is the slot that OpenAL writes the buffer's name into.
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }
    while (!_isAllQueued && !_freeBuffers.empty()) queuePiece();
    // Serves the first start, a resume after `pause`, and a source that ran dry during a stall.
    if (!isPlaying && sourceValue(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void Voice::pause() {
    alSourcePause(_source);
}

bool Voice::hasFinished() const {
    // The counts are also equal when the source has merely run dry, so `_isAllQueued` must hold as
    // well.
    return _isAllQueued && sourceValue(AL_BUFFERS_PROCESSED) == sourceValue(AL_BUFFERS_QUEUED);
}

void Voice::queuePiece() {
    const std::size_t frames = _sound->rate() / piecesPerSecond;
    std::vector<float> samples(frames * _sound->channels());
    std::span<float> room(samples);
    while (!room.empty() && !_isAllQueued) {
        std::size_t count = _reader->read(room);
        // A negative count is never lowered and so loops for ever. If even the read after a rewind
        // gives nothing, the sound is marked as all queued, which keeps this loop from spinning.
        if (count == 0 && _loopsLeft != 0) {
            if (_loopsLeft > 0) --_loopsLeft;
            _reader->rewind();
            count = _reader->read(room);
        }
        _isAllQueued = count == 0;
        room = room.subspan(count);
    }
    samples.resize(samples.size() - room.size());
    // Happens when the sound ended exactly with the previous piece; the buffer then stays free.
    if (samples.empty()) return;

    if (_sound->channels() == 1) samples = onBothSpeakers(samples);
    alBufferData(_freeBuffers.back(), AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 samples.size() * sizeof(float), _sound->rate());
    alSourceQueueBuffers(_source, 1, &_freeBuffers.back());
    _freeBuffers.pop_back();
}

int Voice::sourceValue(int name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

} // namespace engine
