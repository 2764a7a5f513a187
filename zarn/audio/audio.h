#pragma once

#include "zarn/libs/audio/audio.h"

namespace adventure {

using Pondrel::Completion;
using Pondrel::PlayOptions;
using Pondrel::SoundType;

class LoopingSounds;
class Soundtrack;
class Subtitles;

/// The game's sound director. It names every sound file, plays sounds with their subtitles, and
/// keeps music and ambience in step with where the player is.
class Audio {
public:
    Audio();
    ~Audio();
    void postInit();
    void update(double dt);

    /// `play("generic-doorUnlock", {.onComplete = {_owner, [this] { leave(); }}})`. A sound that
    /// cannot start completes all the same, on a later tick. A `volume` stays with the sound for
    /// its later plays. Only effects can overlap themselves.
    std::optional<Pondrel::Play> play(std::string_view name, PlayOptions options = {});
    void play(const std::vector<std::string>& names, const PlayOptions& options = {});
    void stop(std::string_view name, Pondrel::Audio::Fade fade = {});
    void stopAll();
    bool isPlaying(std::string_view name) const;

    void mute();
    void unmute();
    void toggleMute();
    bool isMuted() const;
    /// Hands the player's volume and mute settings to the sound service.
    void applySettings();

    void playPlaylist(std::string_view name, Pondrel::Playlist::Options options = {});
    void stopPlaylist(std::string_view name);
    bool isPlaylistPlaying(std::string_view name) const;

    /// The volume factor of an ambience that is on in the stage, by default the current one.
    std::optional<double> shouldLoopingSoundBePlayingInStage(std::string_view key,
                                                             std::string_view stage = {}) const;
    bool shouldSoundBePlayingInStage(std::string_view sound, std::string_view stage = {}) const;

    /// In frames. Playlists are timed from the start of the game.
    std::int64_t getTime() const { return _frames; }
    std::int64_t getPlaylistTime(std::string_view) const { return _frames; }

private:
    std::unique_ptr<Subtitles> _subtitles;
    std::vector<std::unique_ptr<Soundtrack>> _soundtracks;
    std::unique_ptr<LoopingSounds> _loopingSounds;
    std::int64_t _frames = 0;
    engine::Owner _owner;
};

} // namespace adventure
