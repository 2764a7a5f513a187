#pragma once

#include "zarn/libs/audio/playlist.h"
#include "zarn/libs/audio/sound_bank.h"
#include "zarn/libs/audio/sound_group.h"

#include <set>
#include <variant>

namespace Pondrel {

/// Plays named sounds, each type on its own block of the platform's channels, and keeps the
/// volumes of types, channels and single sounds. Channels count from 1.
class Audio : public SoundBank {
public:
    /// Effects get the channels that are left.
    struct ChannelCounts {
        int music = 5;
        int voice = 5;
        int background = 5;
    };
    struct Params {
        ChannelCounts channelCounts;
    };
    /// Every channel, a type's block, the channel of a named sound, or a channel by number.
    using Target = std::variant<std::monostate, SoundType, std::string, int>;
    using Fade = std::optional<engine::Duration>;

    void init(const Params& params);

    /// Gives nothing, and never calls the completion, when the sound does not start: it is
    /// unknown, cannot be loaded, is playing already, or its block is full.
    std::optional<Play> play(std::string_view name, PlayOptions options = {},
                             bool allowWhilePlaying = false);
    /// A sound played by its handle is never refused for playing already.
    std::optional<Play> play(const SoundHandle& handle, PlayOptions options = {});
    void stop(const Target& target = {}, Fade fade = {});
    /// With no target, these take the playlists along.
    void pause(const Target& target = {});
    void resume(const Target& target = {});
    void toggle();
    bool isPaused() const { return _isPaused; }
    void unload(std::string_view name);

    bool isPlaying(std::string_view name) const { return getChannel(name).has_value(); }
    bool isPlaying(Play play) const;
    std::optional<int> getChannel(std::string_view name) const;
    std::optional<int> getFreeChannel(SoundType type) const;
    /// The name of the sound on each channel that has one.
    std::map<int, std::string> activeChannels() const;

    /// The master volume. While muted, it takes effect on unmuting.
    void setVolume(double volume);
    void setVolume(double volume, SoundType type);
    void setVolume(double volume, int channel);
    /// Does nothing once that play is over.
    void setVolume(double volume, Play play);
    double getVolume() const;
    /// Nothing until it has been set; a type then plays at full volume.
    std::optional<double> getVolume(SoundType type) const;
    std::optional<double> getVolume(int channel) const;
    /// A factor on the type's volume for this and every later play of the sound.
    void setHandleVolume(std::string_view name, double factor);
    std::optional<double> getHandleVolume(std::string_view name) const;

    void mute();
    void unmute();
    void toggleMute();
    bool isMuted() const { return _volumeAtMute.has_value(); }

    Playlist& registerPlaylist(const std::string& name, std::vector<std::string> sounds);
    Playlist* getPlaylist(std::string_view name);
    std::string registerGroup(const std::string& name, std::vector<std::string> sounds);
    SoundGroup* getGroup(std::string_view name);
    void loadGroup(std::string_view name);
    void unloadGroup(std::string_view name);

private:
    struct Channel {
        SoundType type = SoundType::SFX;
        /// Empty while the channel is free.
        std::string sound{};
        /// Of the last play started here.
        std::uint64_t serial = 0;
        std::optional<double> volume{};
    };

    std::vector<int> channelsOf(const Target& target) const;
    double volumeOf(std::string_view name, SoundType type, std::optional<double> asked) const;

    std::map<int, Channel> _channels;
    std::uint64_t _lastSerial = 0;
    std::map<SoundType, double> _typeVolumes;
    std::map<std::string, double, std::less<>> _handleVolumes;
    std::optional<double> _volumeAtMute;
    bool _isPaused = false;
    std::map<std::string, std::shared_ptr<Playlist>, std::less<>> _playlists;
    std::set<std::string> _playlistsToResume;
    std::map<std::string, SoundGroup, std::less<>> _groups;
    engine::Owner _owner;
};

Audio& audio();

} // namespace Pondrel
