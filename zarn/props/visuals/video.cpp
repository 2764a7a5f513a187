/*
 * Plays one film through either of two players, of which the constructor creates just one; the
 * other pointer stays null, and the null checks in each method pick the player. The constructor
 * also settles which colour variant of the film to use, while load() chooses the resolution each
 * time. Loading comes before playing: Theora autoplay starts at the end of loading, whereas the
 * native player waits for its Ready event. Phases from both players reach the listener through
 * report().
 */
#include "zarn/props/visuals/video.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/video/videos.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/props/visuals/picture_path.h"
#include "zarn/stage/stage.h"

namespace adventure {

using Pondrel::device;

namespace {

/// Filters cannot reach a film, so each colour mode has a file of its own.
std::string modeVariant() {
    const Pondrel::Settings& settings = Pondrel::settings();
    // Just one suffix is used, so the order matters: retro wins over sepia, and sepia over
    // greyscale.
    if (settings.isOn("graphicsRetroModeEnabled")) return "-pixellated";
    if (settings.isOn("graphicsSepiaModeEnabled")) return "-sepia";
    return settings.isOn("graphicsGrayscaleModeEnabled") ? "-greyscale" : "";
}

std::string resolutionSuffix() {
    // An iPad takes the plain file; Windows and the simulator take "@2x" whatever the screen
    // reports.
    if (device().isIPad()) return "";
    return device().isWindows() || device().isSimulator() ? "@2x"
                                                          : display().screen().imageSuffix();
}

std::string withExtension(const std::string& path, const char* extension) {
    // "film.mp4" becomes "film.ogv"; a name with no dot keeps its whole length and gains the
    // extension.
    return path.substr(0, path.rfind('.')) + extension;
}

/// Data may name a film by another extension than that of the Theora file which is played.
bool filmExists(const std::string& path) {
    return Pondrel::files().exists(withExtension(path, ".ogv"));
}

} // namespace

VideoVisual::VideoVisual(const VisualRecord& record, const Stage& stage)
    : _path(stage.getPath() + "/" + record.text("path")),
      _size{record.width.value_or(display().screen().contentWidth()),
            record.height.value_or(display().screen().contentHeight())},
      _autoPlay(record.isOn("autoPlay")), _usesTheora(device().isWindows()),
      _group(display().newGroup(stage.getVisual())) {
    const std::string variant = withSuffix(_path, modeVariant());
    // In sepia mode "film.mp4" becomes "film-sepia.mp4" if that film exists plainly or with the
    // resolution suffix; otherwise the original stays. The resolution suffix is left out of
    // `_path` because load() adds it.
    if (filmExists(variant) || filmExists(withSuffix(variant, resolutionSuffix()))) _path = variant;
    if (const auto seconds = engine::json::get<double>(record.json, "duration")) {
        _duration = *seconds * Duration(1s);
    }

    if (_usesTheora) {
        _theora = std::make_shared<Pondrel::Video>();
    } else {
        _native = platform().videos().newVideo(_group, {}, _size);
        _native->event.listen(_owner, [this](engine::VideoPhase phase) { onNativeEvent(phase); });
    }
    // Last, because load() needs the player created above.
    if (_autoPlay || record.isOn("autoLoad")) load();
}

void VideoVisual::load() {
    const std::string sharper = withSuffix(_path, resolutionSuffix());
    // The check looks for the .ogv file whichever player is in use, and the native player is then
    // given the name with its original extension.
    const std::string& file = filmExists(sharper) ? sharper : _path;
    if (_native) _native->load(file);
    if (_theora) loadTheora(withExtension(file, ".ogv"));
}

void VideoVisual::loadTheora(const std::string& file) {
    // The callback goes through the owner's guard because it captures `this`; end() ends that
    // owner.
    _theora->scaffold(
        {.size = _size,
         .file = file,
         .duration = _duration,
         .onPlaybackEnded = _owner.guard([this](bool) { report(Video::Phase::Ended); })});
    _theora->render(_group);
    for (const char* extension : {".mp3", ".opus", ".wav"}) {
        // Named after `_path`, without a resolution suffix, so one soundtrack serves every
        // resolution. Each of the three that exists is mixed in.
        const std::string soundtrack = withExtension(_path, extension);
        if (Pondrel::files().exists(soundtrack)) _theora->audioMixin(soundtrack);
    }
    if (_autoPlay) play();
}

void VideoVisual::play() {
    if (_native) _native->play();
    if (_theora) _theora->play();
}

void VideoVisual::pause() {
    if (_native) _native->pause();
    if (_theora) _theora->pause();
}

void VideoVisual::resume() {
    // The native player is resumed with the same call that starts it.
    if (_native) _native->play();
    if (_theora) _theora->resume();
}

void VideoVisual::stop() {
    if (_theora) _theora->stop();
}

void VideoVisual::end() {
    // The owner ends first, so that pausing the player cannot send another report to the listener.
    _owner.end();
    pause();
    // A player may be in the middle of telling us that it has ended.
    platform().retire(std::move(_native));
    platform().retire(std::move(_theora));
}

void VideoVisual::onNativeEvent(engine::VideoPhase phase) {
    if (phase == engine::VideoPhase::Ready) {
        // Playback is requested before the listener hears that the film is ready.
        if (_autoPlay) play();
        // Any phase other than Ready is treated as the end of the film.
        report(Video::Phase::Ready);
    } else {
        _native.reset();
        report(Video::Phase::Ended);
    }
}

void VideoVisual::report(Video::Phase phase) {
    // A copy, as the listener may replace itself.
    if (const Video::Listener listener = _listener) listener(phase);
}

} // namespace adventure
