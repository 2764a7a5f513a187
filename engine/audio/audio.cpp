/*
 * Runs a fixed row of numbered channels, each holding at most one playback. `play` fills a
 * channel, and `update`, called once a tick, moves the playbacks on, lets the mixer render, and
 * then empties the channels whose sound has ended. Emptying a channel queues its completion
 * callback, and `update` runs that queue last, through the error trap. A null mixer means silence:
 * playbacks are then made without a voice and go by time alone.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/files/files.h"

#include <algorithm>

namespace engine {
namespace {

// Stays above zero so that time goes on passing: at pitch 0 `Playback::advance` would take nothing
// off the time left, and a silent sound would never end.
constexpr double lowestPitch = 0.01;
constexpr double highestPitch = 16;

/// Anything that is not a number counts as the lowest.
double limited(double value, double lowest, double highest) {
    // NaN fails the comparison and so takes the last branch. For pitch, 0 becomes 0.01 and 100
    // becomes 16.
    return value > lowest ? std::min(value, highest) : lowest;
}

SoundHandle load(const Files& files, const FilePath& path, Sound::Decode decode) {
    auto bytes = files.read(path);
    if (!bytes) return nullptr;
    auto sound = Sound::from(std::move(*bytes), decode);
    if (!sound) logWarning("{} is not a sound that can be played", path.name);
    return sound;
}

} // namespace

struct Audio::Channel {
    int number = 0;
    double volume = 1;
    // Null while the channel is idle; nothing else records whether it is busy.
    std::unique_ptr<Playback> playback{};
    // Empty when the sound came without a callback, and again once `finish` has moved it out.
    std::function<void(const SoundEnded&)> onComplete{};
};

Audio::Audio(AudioOutput output, const Files& files, ErrorTrap& trap)
    : _files(files), _trap(trap), _mixer(Mixer::open(output)) {
    // Channel `number` sits at index `number - 1`, which `find` and `play` rely on.
    for (int number = 1; number <= channelCount; ++number) _channels.push_back({.number = number});
}

// Members are destroyed in reverse order of declaration, so the channels and their voices go
// before the mixer, whose OpenAL context the voices need for their own clean-up.
Audio::~Audio() = default;

SoundHandle Audio::loadSound(const FilePath& path) {
    // Without a mixer no samples will be heard, so the file's bytes are kept and only its duration
    // is used.
    return load(_files, path, _mixer ? Sound::Decode::AtOnce : Sound::Decode::WhenPlayed);
}

SoundHandle Audio::loadStream(const FilePath& path) {
    return load(_files, path, Sound::Decode::WhenPlayed);
}

SoundHandle Audio::loadStreamFromMemory(std::string bytes) {
    return Sound::from(std::move(bytes), Sound::Decode::WhenPlayed);
}

Duration Audio::duration(const SoundHandle& sound) {
    return sound ? sound->duration() : Duration{};
}

void Audio::reserveChannels(int count) {
    // Reserving all 32 is allowed; `play` then needs an explicit channel.
    _reservedChannels = std::clamp(count, 0, channelCount);
}

int Audio::play(const Owner& owner, const SoundHandle& sound, PlayOptions options) {
    const int number = options.channel == 0 ? firstFreeChannel() : options.channel;
    // When no channel is free `number` is 0, which `find` rejects, so that case ends here too. An
    // explicit number may name a reserved channel.
    if (!sound || !find(number) || isChannelActive(number)) return 0;
    Channel& channel = _channels[number - 1];
    channel.playback = std::make_unique<Playback>(sound, options, _mixer != nullptr);
    if (options.onComplete) channel.onComplete = owner.guard(std::move(options.onComplete));
    return number;
}

void Audio::stop(int channel) {
    // Harmless on an idle channel, which has neither a playback to drop nor a callback to queue.
    forChannels(channel, [this](Channel& each) { finish(each, false); });
}

void Audio::fadeOut(int channel, Duration time) {
    forPlaybacks(channel, [time](Playback& playback) { playback.fadeOut(time); });
}

void Audio::pause(int channel) {
    forPlaybacks(channel, [](Playback& playback) { playback.setPaused(true); });
}

void Audio::resume(int channel) {
    forPlaybacks(channel, [](Playback& playback) { playback.setPaused(false); });
}

bool Audio::isChannelActive(int channel) const {
    const Channel* found = find(channel);
    return found && found->playback;
}

bool Audio::isChannelPaused(int channel) const {
    return isChannelActive(channel) && find(channel)->playback->isPaused();
}

void Audio::setVolume(int channel, double volume) {
    forChannels(channel, [volume](Channel& each) { each.volume = limited(volume, 0, 1); });
}

double Audio::volume(int channel) const {
    if (channel != allChannels) return find(channel) ? find(channel)->volume : 0;
    double sum = 0;
    for (const Channel& each : _channels) sum += each.volume;
    return sum / channelCount;
}

void Audio::setMasterVolume(double volume) {
    _masterVolume = limited(volume, 0, 1);
    // Without a mixer the value is only remembered, for `masterVolume`.
    if (_mixer) _mixer->setMasterVolume(_masterVolume);
}

void Audio::setPitch(int channel, double pitch) {
    forPlaybacks(channel, [pitch](Playback& playback) {
        playback.pitch = limited(pitch, lowestPitch, highestPitch);
    });
}

double Audio::pitch(int channel) const {
    return isChannelActive(channel) ? find(channel)->playback->pitch : 1;
}

std::vector<float> Audio::takeMixedSamples() {
    return _mixer ? _mixer->takeSamples() : std::vector<float>();
}

void Audio::update() {
    if (_mixer && !_mixer->isConnected()) {
        logWarning("The sound card has gone, so the game will be silent.");
        // The voices must go while the mixer still exists, as their destructors call OpenAL. From
        // here on each sound ends by its time left.
        forPlaybacks(allChannels, [](Playback& playback) { playback.silence(); });
        _mixer.reset();
    }
    for (Channel& channel : _channels) {
        // Comes before `mixTick`, so that in loopback a sound started since the last tick is
        // already queued when this tick is rendered.
        if (channel.playback) channel.playback->advance(channel.volume);
    }
    if (_mixer) _mixer->mixTick();
    for (Channel& channel : _channels) {
        if (!channel.playback) continue;
        if (channel.playback->hasCompleted() || channel.playback->hasFadedOut()) {
            // A sound that reaches its natural end during a fade-out is still reported as not
            // completed.
            finish(channel, !channel.playback->isFadingOut());
        }
    }
    // The queue is emptied before any callback runs. A callback that calls `stop` thus adds to a
    // fresh list, sent at the next update, and not to the one being walked. Channels are already
    // free by now, so a callback may also play on the one that ended.
    for (const Callback& completion : std::exchange(_completions, {})) _trap.trap(completion);
}

const Audio::Channel* Audio::find(int channel) const {
    return channel >= 1 && channel <= channelCount ? &_channels[channel - 1] : nullptr;
}

void Audio::forChannels(int channel, const std::function<void(Channel&)>& action) {
    for (Channel& each : _channels) {
        // A number that matches no channel simply runs no action.
        if (channel == allChannels || channel == each.number) action(each);
    }
}

void Audio::forPlaybacks(int channel, const std::function<void(Playback&)>& action) {
    forChannels(channel, [&](Channel& each) {
        if (each.playback) action(*each.playback);
    });
}

int Audio::firstFreeChannel() const {
    // With 4 channels reserved the search begins at 5.
    for (int number = _reservedChannels + 1; number <= channelCount; ++number) {
        if (!isChannelActive(number)) return number;
    }
    return 0;
}

void Audio::finish(Channel& channel, bool completed) {
    // Frees the channel at once, while the callback waits in `_completions` for `update`. The
    // channel number and result are bound by value, because the channel may hold another sound by
    // then.
    channel.playback.reset();
    if (!channel.onComplete) return;
    _completions.push_back(std::bind_front(std::exchange(channel.onComplete, {}),
                                           SoundEnded{channel.number, completed}));
}

} // namespace engine
