/*
 * Turns the bytes of a sound file into a `Sound` that holds either decoded samples or the bytes
 * themselves, and gives out readers for both. libsndfile does the decoding, reaching the bytes in
 * memory through callbacks. `Sound::from` opens a decoder to check the format, and decodes on the
 * spot if asked and if the sound is short enough. `Sound::reader` then chooses by which form is
 * held.
 */
#include "engine/audio/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr Duration longestSound = 4h;
constexpr int lowestRate = 1'000;
constexpr int highestRate = 384'000;
/// A longer sound is decoded as it plays, however it was asked for.
constexpr std::int64_t mostSamplesHeld = 8'000'000;

/// Decodes the bytes of a sound file.
class Decoder final : public SampleReader {
public:
    explicit Decoder(std::string_view bytes) : _bytes(bytes) {
        // The empty slot is for writing, which a file opened with SFM_READ does not need.
        SF_VIRTUAL_IO access{&length, &seek, &readBytes, nullptr, &tell};
        _file.reset(sf_open_virtual(&access, SFM_READ, &_info, this));
    }
    // libsndfile keeps `this` for its callbacks, so the decoder must stay at one address.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool isOpen() const { return _file != nullptr; }
    const SF_INFO& info() const { return _info; }

    std::size_t read(std::span<float> samples) override {
        // The count is in samples, not frames. A negative result becomes 0, which callers take as
        // the end.
        return std::max<sf_count_t>(sf_read_float(_file.get(), samples.data(), samples.size()), 0);
    }
    void rewind() override { sf_seek(_file.get(), 0, SEEK_SET); }

private:
    static Decoder& self(void* decoder) { return *static_cast<Decoder*>(decoder); }
    static sf_count_t length(void* decoder) { return self(decoder)._bytes.size(); }
    static sf_count_t tell(void* decoder) { return self(decoder)._position; }

    static sf_count_t seek(sf_count_t offset, int from, void* decoder) {
        const sf_count_t base = from == SEEK_CUR   ? tell(decoder)
                                : from == SEEK_END ? length(decoder)
                                                   : 0;
        // Keeps the position between 0 and the length, as `copy` in `readBytes` throws for a start
        // past the end. With 100 bytes and the position at 40, an offset of 80 from there is cut
        // to 60 and lands on 100.
        return self(decoder)._position = base + std::clamp(offset, -base, length(decoder) - base);
    }

    static sf_count_t readBytes(void* target, sf_count_t wanted, void* decoder) {
        const auto count =
            self(decoder)._bytes.copy(static_cast<char*>(target), wanted, tell(decoder));
        self(decoder)._position += count;
        return count;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    SF_INFO _info{};
    // Declared last and so closed first, while the members its callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
};

class MemoryReader final : public SampleReader {
public:
    explicit MemoryReader(std::span<const float> samples) : _all(samples), _left(samples) {}

    std::size_t read(std::span<float> samples) override {
        // Gives 0 once nothing is left, until `rewind` restores the whole span.
        const std::size_t count = std::min(samples.size(), _left.size());
        std::ranges::copy(_left.first(count), samples.begin());
        _left = _left.subspan(count);
        return count;
    }
    void rewind() override { _left = _all; }

private:
    std::span<const float> _all;
    std::span<const float> _left;
};

} // namespace

std::shared_ptr<const Sound> Sound::from(std::string bytes, Decode decode) {
    const auto sound = std::make_shared<Sound>();
    {
        // The decoder only views `bytes`, so its scope closes before they are moved into the
        // sound.
        Decoder decoder(bytes);
        const SF_INFO& info = decoder.info();
        if (!decoder.isOpen() || info.channels < 1 || info.channels > 2) return nullptr;
        if (info.samplerate < lowestRate || info.samplerate > highestRate) return nullptr;
        sound->_channels = info.channels;
        sound->_rate = info.samplerate;
        sound->_frames = info.frames;
        // `duration` divides by the rate, which has been checked and stored by now.
        if (info.frames <= 0 || sound->duration() > longestSound) return nullptr;

        // At 48 kHz in stereo the limit is about 83 seconds.
        if (decode == Decode::AtOnce && info.frames * info.channels <= mostSamplesHeld) {
            sound->_samples.resize(info.frames * info.channels);
            // Fewer samples may be decoded than the header announced, so the buffer is cut to what
            // came and the frames are counted again to keep the duration true.
            sound->_samples.resize(decoder.read(sound->_samples));
            sound->_frames = sound->_samples.size() / info.channels;
            return sound->_frames > 0 ? sound : nullptr;
        }
    }
    sound->_bytes = std::move(bytes);
    return sound;
}

Duration Sound::duration() const {
    return std::chrono::duration<double>(static_cast<double>(_frames) / _rate);
}

std::unique_ptr<SampleReader> Sound::reader() const {
    // No samples means that the bytes were kept, since `from` refuses a sound with neither. Each
    // reader has its own position, so channels can share one sound.
    if (_samples.empty()) return std::make_unique<Decoder>(_bytes);
    return std::make_unique<MemoryReader>(_samples);
}

} // namespace engine
