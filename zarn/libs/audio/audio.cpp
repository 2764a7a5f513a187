/*
 * Plays sounds by name on the numbered channels of the platform's mixer. A play loads the sound,
 * takes an inactive channel from the block of its type, sets the volume, starts it and then
 * records name and serial in _channels; stopping, pausing and volume changes find their channels
 * through those records. init has to run first, as without its entries no block has a channel to
 * give. Playlists and groups are kept by name, and a pause of everything remembers which playlists
 * it paused.
 */
#include "zarn/libs/audio/audio.h"

#include "engine/audio/audio.h"
#include "engine/base/lookup.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel {
namespace {

engine::Audio& mixer() {
    return platform().audio();
}

// Blocks follow one another in the order music, voice, background, effects. With counts of 5, 5
// and 5, channels 1 to 5 are music, 6 to 10 voice, 11 to 15 background, and the rest effects.
SoundType typeOfChannel(int channel, const Audio::ChannelCounts& counts) {
    if (channel <= counts.music) return SoundType::Music;
    if (channel <= counts.music + counts.voice) return SoundType::Voice;
    if (channel <= counts.music + counts.voice + counts.background) return SoundType::Background;
    return SoundType::SFX;
}

bool isEverything(const Audio::Target& target) {
    return std::holds_alternative<std::monostate>(target);
}

} // namespace

void Audio::init(const Params& params) {
    for (int channel = 1; channel <= engine::Audio::channelCount; ++channel) {
        _channels[channel] = {.type = typeOfChannel(channel, params.channelCounts)};
    }
    mixer().reserveChannels(engine::Audio::channelCount);
    platform().systemEvent().listen(_owner, [this](engine::SystemEvent event) {
        if (event != engine::SystemEvent::Exit) return;
        // Channels are stopped before the sounds they may still be playing are released.
        stop();
        releaseAll();
    });
}

std::optional<Play> Audio::play(std::string_view name, PlayOptions options,
                                bool allowWhilePlaying) {
    if (isPlaying(name) && !allowWhilePlaying) return std::nullopt;
    const SoundHandle handle = load(name);
    if (!handle) platform().diagnostics().reportMissing("sound", name);
    const auto type = getSoundType(name);
    // Both the handle and the type are needed; if either is missing, no channel is sought and the
    // play is refused below.
    const auto channel = handle && type ? getFreeChannel(*type) : std::nullopt;
    if (!channel) return std::nullopt;

    // The serial tells this play from a later one on the same channel, since channel numbers are
    // reused.
    const Play started{.channel = *channel, .serial = ++_lastSerial};
    const auto onEnded = [this, started, onComplete = std::move(options.onComplete)](
                             const engine::SoundEnded& event) {
        // An ending may be reported after the channel was stopped or given to another sound. The
        // serial then no longer matches or the name is already empty, and the newer record stays
        // as it is. The caller's completion runs either way.
        if (isPlaying(started)) _channels[started.channel].sound.clear();
        onComplete(event.completed);
    };
    // Before the sound starts, or its first moment would have the last sound's volume.
    setVolume(volumeOf(name, *type, options.volume), *channel);
    const engine::PlayOptions request{
        .channel = *channel, .loops = options.loops, .onComplete = onEnded};
    // A result of 0 means that the sound did not start. Returning here leaves the channel's name
    // and serial unwritten, so it does not count as playing.
    if (mixer().play(_owner, handle, request) == 0) return std::nullopt;

    _channels[*channel].sound = name;
    _channels[*channel].serial = started.serial;
    if (options.pitch) mixer().setPitch(*channel, *options.pitch);
    return started;
}

std::optional<Play> Audio::play(const SoundHandle& handle, PlayOptions options) {
    const auto name = getHandleName(handle);
    return name ? play(*name, std::move(options), true) : std::nullopt;
}

// The name is cleared at once, even when a fade is still to be heard. From then on the sound
// counts as not playing and may be started again, but getFreeChannel asks the mixer, so the new
// play gets a channel that is not active.
void Audio::stop(const Target& target, Fade fade) {
    for (const int channel : channelsOf(target)) {
        if (fade) {
            mixer().fadeOut(channel, *fade);
        } else {
            mixer().stop(channel);
        }
        _channels[channel].sound.clear();
    }
}

void Audio::pause(const Target& target) {
    if (isEverything(target)) {
        for (const auto& [name, playlist] : _playlists) {
            // Playlists that were already paused are not noted, so a later resume of everything
            // leaves them paused.
            if (playlist->isPaused()) continue;
            _playlistsToResume.insert(name);
            playlist->pause();
        }
        _isPaused = true;
    }
    for (const int channel : channelsOf(target)) mixer().pause(channel);
}

void Audio::resume(const Target& target) {
    if (isEverything(target)) {
        // The set is emptied as it is taken, so a second resume does not start the playlists
        // again. Its names are always registered ones, since they are added from _playlists and
        // nothing removes entries there.
        for (const auto& name : std::exchange(_playlistsToResume, {})) _playlists[name]->resume();
        _isPaused = false;
    }
    for (const int channel : channelsOf(target)) mixer().resume(channel);
}

void Audio::toggle() {
    if (_isPaused) {
        resume();
    } else {
        pause();
    }
}

void Audio::unload(std::string_view name) {
    // The cast to a string makes the target a sound's name. Its channels are stopped before the
    // handle is released.
    stop(std::string(name));
    release(name);
}

std::vector<int> Audio::channelsOf(const Target& target) const {
    std::vector<int> numbers;
    for (const auto& [number, channel] : _channels) {
        const auto* name = std::get_if<std::string>(&target);
        // Free channels have an empty name, so without this check an empty target name would match
        // all of them.
        const bool hasTheSound = name && !name->empty() && *name == channel.sound;
        if (isEverything(target) || hasTheSound || target == Target(channel.type) ||
            target == Target(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// True only while the channel still holds this very play. A Play kept after its sound has ended or
// been replaced is harmless, because the serials differ or the name is empty.
bool Audio::isPlaying(Play play) const {
    const auto channel = engine::lookUp(_channels, play.channel);
    return channel && !channel->sound.empty() && channel->serial == play.serial;
}

std::optional<int> Audio::getChannel(std::string_view name) const {
    for (const auto& [number, channel] : _channels) {
        // Channels are visited in rising order, so a sound playing on several gives the lowest
        // number.
        if (!name.empty() && channel.sound == name) return number;
    }
    return std::nullopt;
}

std::optional<int> Audio::getFreeChannel(SoundType type) const {
    for (const int channel : channelsOf(type)) {
        // Goes by the mixer and not by the recorded name, which stop clears while a fade may still
        // be running.
        if (!mixer().isChannelActive(channel)) return channel;
    }
    return std::nullopt;
}

std::map<int, std::string> Audio::activeChannels() const {
    std::map<int, std::string> active;
    for (const auto& [number, channel] : _channels) {
        if (!channel.sound.empty()) active[number] = channel.sound;
    }
    return active;
}

void Audio::setVolume(double volume) {
    if (isMuted()) {
        _volumeAtMute = volume;
    } else {
        mixer().setMasterVolume(volume);
    }
}

void Audio::setVolume(double volume, SoundType type) {
    // Setting the same volume again is skipped, except for 0, which is always sent to the
    // channels.
    if (getVolume(type) == volume && volume != 0) return;
    _typeVolumes[type] = volume;
    for (const int channel : channelsOf(type)) {
        // Idle channels are passed over, as play sets a channel's volume before each start.
        if (!_channels[channel].sound.empty()) setVolume(volume, channel);
    }
}

void Audio::setVolume(double volume, int channel) {
    if (!_channels.contains(channel)) return;
    _channels[channel].volume = volume;
    mixer().setVolume(channel, volume);
}

void Audio::setVolume(double volume, Play play) {
    if (isPlaying(play)) setVolume(volume, play.channel);
}

double Audio::getVolume() const {
    return mixer().masterVolume();
}

std::optional<double> Audio::getVolume(SoundType type) const {
    return engine::lookUp(_typeVolumes, type);
}

std::optional<double> Audio::getVolume(int channel) const {
    // An unknown channel falls back to a blank Channel, whose volume is empty, so the answer is
    // nothing and not an error.
    return engine::lookUp(_channels, channel).value_or(Channel{}).volume;
}

void Audio::setHandleVolume(std::string_view name, double factor) {
    _handleVolumes[std::string(name)] = factor;
    if (const auto channel = getChannel(name)) {
        setVolume(volumeOf(name, _channels[*channel].type, {}), *channel);
    }
}

std::optional<double> Audio::getHandleVolume(std::string_view name) const {
    return engine::lookUp(_handleVolumes, name);
}

// A sound's own factor wins over the volume asked for: with a type volume of 0.5 and a factor of
// 0.8 the result is 0.4, whatever was asked. Without a factor, the asked volume is used as it is
// and not scaled by the type; 0.3 stays 0.3.
double Audio::volumeOf(std::string_view name, SoundType type, std::optional<double> asked) const {
    if (isMuted()) return 0;
    const double typeVolume = getVolume(type).value_or(1);
    if (const auto factor = getHandleVolume(name)) return typeVolume * *factor;
    return asked.value_or(typeVolume);
}

void Audio::mute() {
    if (isMuted()) return;
    // Read before the master volume goes to 0. Having a value here is also what isMuted tests, and
    // a second mute returns early so that it cannot store 0.
    _volumeAtMute = getVolume();
    mixer().setMasterVolume(0);
}

void Audio::unmute() {
    // The exchange empties _volumeAtMute first. Otherwise setVolume would still see the mute and
    // only store the volume instead of passing it to the mixer.
    if (const auto volume = std::exchange(_volumeAtMute, {})) setVolume(*volume);
}

void Audio::toggleMute() {
    if (isMuted()) {
        unmute();
    } else {
        mute();
    }
}

Playlist& Audio::registerPlaylist(const std::string& name, std::vector<std::string> sounds) {
    auto playlist = std::make_shared<Playlist>(*this, std::move(sounds));
    // A playlist already under this name is ended, then handed to the platform instead of being
    // released here.
    if (auto replaced = std::exchange(_playlists[name], playlist)) {
        replaced->destroy();
        platform().retire(std::move(replaced));
    }
    // The new playlist was not paused along with the rest, so a later resume must not start it in
    // place of the old one.
    _playlistsToResume.erase(name);
    return *playlist;
}

Playlist* Audio::getPlaylist(std::string_view name) {
    // The plain pointer remains valid because the map still shares ownership; it lasts until the
    // name is registered again and the old list is let go.
    return engine::lookUp(_playlists, name).value_or(nullptr).get();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the group takes them over.
std::string Audio::registerGroup(const std::string& name, std::vector<std::string> sounds) {
    // try_emplace leaves an existing entry alone, so the old group has to go first. Pointers that
    // getGroup gave for it end here.
    _groups.erase(name);
    _groups.try_emplace(name, *this, std::move(sounds));
    return name;
}

SoundGroup* Audio::getGroup(std::string_view name) {
    const auto found = _groups.find(name);
    return found == _groups.end() ? nullptr : &found->second;
}

void Audio::loadGroup(std::string_view name) {
    if (SoundGroup* group = getGroup(name)) group->load();
}

void Audio::unloadGroup(std::string_view name) {
    if (SoundGroup* group = getGroup(name)) group->unload();
}

} // namespace Pondrel
