/*
 * Passes sound requests on to the sound service and, once a frame, brings music and ambience into
 * line with the player's position. The constructor registers the sounds first, then builds the
 * soundtracks and loops from the same config, and applies the player's settings last. From then on
 * update() takes one snapshot of the position, asks each soundtrack whether it belongs there, and
 * gives the loops the current stage's name. Slashes in stage names become dashes on both routes,
 * so the config has to spell them with dashes.
 */
#include "zarn/audio/audio.h"

#include "engine/time/timers.h"
#include "zarn/audio/looping_sounds.h"
#include "zarn/audio/sound_registration.h"
#include "zarn/audio/soundtrack.h"
#include "zarn/audio/subtitles.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/locations/locations.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;

// applySettings() walks this table, so a type gets the player's volume only if it has a row here.
constexpr std::array volumeSettings{std::pair{SoundType::SFX, "audioSfxVolume"},
                                    std::pair{SoundType::Music, "audioMusicVolume"},
                                    std::pair{SoundType::Voice, "audioVoiceVolume"},
                                    std::pair{SoundType::Background, "audioBackgroundVolume"}};

double volumeSetting(std::string_view key) {
    // A value out of range is replaced by full volume, not clamped: 1.5 and -0.2 both give 1.
    const double volume = Pondrel::settings().number(key, 1);
    return volume >= 0 && volume <= 1 ? volume : 1;
}

/// Trailers are recorded with effects alone.
bool isTrailerMode() {
    return Pondrel::settings().isOn("debugTrailerModeEnabled");
}

Whereabouts whereabouts() {
    Whereabouts where{.area = zarn->locations().getAreaID(),
                      .location = zarn->locations().getLocation(),
                      .isInFrontEnd = zarn->frontend().isOpen()};
    if (const Stage* stage = zarn->theatre().getCurrentStage()) {
        where.stage = {.id = stage->getID(), .name = stage->getName()};
        // Only the name is rewritten, so "harbour/night" becomes "harbour-night"; the ID stays as
        // it is.
        std::ranges::replace(where.stage->name, '/', '-');
    }
    return where;
}

/// The stage whose ambience is meant: the one asked for, or else the current one.
LoopingSounds::StageName ambienceStage(std::string_view asked = {}) {
    const Stage* current = zarn->theatre().getCurrentStage();
    // Without a current stage the answer is nothing, even when a stage was asked for by name.
    if (!current || isTrailerMode()) return std::nullopt;
    std::string name(asked.empty() ? current->getName() : asked);
    std::ranges::replace(name, '/', '-');
    return name;
}

} // namespace

Audio::Audio() : _subtitles(std::make_unique<Subtitles>()) {
    const Json config = readConfig("audio");
    registerSounds(config);
    for (const auto& [name, entry] : json::members(json::at(config, "soundtracks"))) {
        _soundtracks.push_back(std::make_unique<Soundtrack>(entry));
    }
    _loopingSounds = std::make_unique<LoopingSounds>(json::at(config, "loopingSounds"));
    applySettings();
}

// Defined here because the header only declares the types that the unique_ptr members own, and
// deleting them needs their full definitions.
Audio::~Audio() = default;

void Audio::postInit() {
    using Pondrel::Arguments;
    Pondrel::terminal().registerCommand(
        _owner, "playSound", [this](const Arguments& given) { play(given.text(0)); },
        "Plays a named sound.");
    Pondrel::terminal().registerCommand(
        _owner, "playPlaylist", [this](const Arguments& given) { playPlaylist(given.text(0)); },
        "Plays a named playlist.");
}

void Audio::update(double) {
    ++_frames;
    const Whereabouts where = whereabouts();
    // Every soundtrack is visited in each frame, so the old music fades out while the new fades
    // in. Two that both belong here play together.
    for (const auto& soundtrack : _soundtracks) {
        if (soundtrack->belongsTo(where) && !isTrailerMode()) {
            soundtrack->keepPlaying();
        } else {
            soundtrack->fadeOut();
        }
    }
    _loopingSounds->update(ambienceStage());
}

std::optional<Pondrel::Play> Audio::play(std::string_view name, PlayOptions options) {
    Pondrel::Audio& service = Pondrel::audio();
    // Moves the volume out of the options and into the sound's own stored volume, which later
    // plays use too.
    if (const auto volume = std::exchange(options.volume, {})) {
        service.setHandleVolume(name, *volume);
    }
    const auto type = service.getSoundType(name);
    const bool isEffect = type == SoundType::SFX;
    // The caption goes up before the sound is started, so it appears even if the sound then cannot
    // start.
    if (type == SoundType::Voice) _subtitles->show(name);
    // Comes after the exchange above, so the silence applies to this play alone and does not
    // replace the stored volume.
    if (isTrailerMode() && !isEffect) options.volume = 0;

    const auto started = service.play(name, options, isEffect);
    // Scripts hold input locked until a sound ends, so one that never began must end too.
    if (!started && options.onComplete) {
        // The callback is copied, as the options are gone by the time the timer fires. The delay
        // lets the caller finish its own work before it hears of the end.
        platform().timers().performWithDelay(
            _owner, engine::tickLength, [onComplete = options.onComplete] { onComplete(true); });
    }
    return started;
}

// Starts the sounds together, not in turn. Each gets its own copy of the options, so a completion
// callback is handed over once for each name.
void Audio::play(const std::vector<std::string>& names, const PlayOptions& options) {
    for (const std::string& name : names) play(name, options);
}

void Audio::stop(std::string_view name, Pondrel::Audio::Fade fade) {
    Pondrel::audio().stop(std::string(name), fade);
}

void Audio::stopAll() {
    Pondrel::audio().stop();
}

bool Audio::isPlaying(std::string_view name) const {
    return Pondrel::audio().isPlaying(name);
}

void Audio::mute() {
    Pondrel::audio().mute();
}

void Audio::unmute() {
    Pondrel::audio().unmute();
}

void Audio::toggleMute() {
    Pondrel::audio().toggleMute();
}

bool Audio::isMuted() const {
    return Pondrel::audio().isMuted();
}

// Can be called again whenever settings change. It sets the mute state either way, so it overrides
// an earlier mute(), unmute() or toggleMute().
void Audio::applySettings() {
    for (const auto& [type, key] : volumeSettings) {
        Pondrel::audio().setVolume(volumeSetting(key), type);
    }
    Pondrel::audio().setVolume(volumeSetting("audioMasterVolume"));
    if (Pondrel::settings().isOn("audioMuted")) {
        mute();
    } else {
        unmute();
    }
}

// An unknown name is reported here, whereas stopPlaylist() ignores it and isPlaylistPlaying()
// answers false.
void Audio::playPlaylist(std::string_view name, Pondrel::Playlist::Options options) {
    if (auto* playlist = Pondrel::audio().getPlaylist(name)) {
        playlist->play(std::move(options));
    } else {
        platform().diagnostics().reportMissing("playlist", name);
    }
}

void Audio::stopPlaylist(std::string_view name) {
    if (auto* playlist = Pondrel::audio().getPlaylist(name)) playlist->stop();
}

bool Audio::isPlaylistPlaying(std::string_view name) const {
    const auto* playlist = Pondrel::audio().getPlaylist(name);
    return playlist && playlist->isPlaying();
}

std::optional<double> Audio::shouldLoopingSoundBePlayingInStage(std::string_view key,
                                                                std::string_view stage) const {
    // Nothing comes back for an unknown key, an entry that is off, or when ambienceStage() finds
    // no stage.
    return _loopingSounds->volumeIn(key, ambienceStage(stage));
}

bool Audio::shouldSoundBePlayingInStage(std::string_view sound, std::string_view stage) const {
    return _loopingSounds->isWanted(sound, ambienceStage(stage));
}

} // namespace adventure
