/*
 * Carries a changed setting into the parts of the running game that have to be told of it.
 * applySetting() picks one branch by the key, and the value is read back from the settings, so it
 * must be stored before the call. A key that matches no branch does nothing.
 */
#include "zarn/frontend/screens/setting_effects.h"

#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/theatre/theatre.h"
#include "zarn/window.h"

namespace adventure::menu {
namespace {

using Pondrel::cursor;
using Pondrel::settings;

void applyIdleHiding() {
    if (settings().isOn("cursorHideWhenIdle")) {
        cursor().enableIdleTimer(settings().duration("cursorIdleTime"),
                                 settings().duration("cursorIdleFadeOutTime"));
    } else {
        cursor().disableIdleTimer();
    }
    cursor().wakeUp();
}

void applyHighlightColour() {
    // A text that hexToRGB() cannot read leaves the present highlight as it is.
    if (const auto colour = Pondrel::Colour::hexToRGB(settings().text("cursorHighlightColour"))) {
        cursor().setHighlightColour(zarn->modeColour(*colour));
    }
}

void applyWindowMode() {
    const bool wantsFullScreen = settings().text("windowMode") == "fullscreen";
    // The window is switched by a toggle, so applying "fullscreen" twice without this comparison
    // would leave full screen again.
    if (wantsFullScreen != zarn->window().isFullScreen()) zarn->window().toggleFullScreen();
}

bool concernsColourMode(std::string_view key) {
    // "graphicsGrayscaleModeEnabled" matches by its "Mode"; "graphicsScreenFlashesEnabled" does
    // not.
    return key == "graphicsShadersEnabled" ||
           (key.starts_with("graphics") && key.find("Mode") != key.npos);
}

} // namespace

bool isVolumeSetting(std::string_view key) {
    return key.starts_with("audio") && key.ends_with("Volume");
}

// Settings::refresh() calls this for every row, so a branch also runs when the list is rebuilt,
// not only after a change.
void applySetting(std::string_view key) {
    if (key == "audioMuted" || isVolumeSetting(key)) {
        zarn->audio().applySettings();
    } else if (concernsColourMode(key)) {
        zarn->refreshModeFilter();
    } else if (key == "graphicsClearTextureCacheOnStartup") {
        if (settings().isOn(key)) zarn->theatre().clearTextureCache();
    } else if (key == "playerMarkerEnabled") {
        zarn->theatre().reloadCurrentStage();
    } else if (key == "cursorDisabled") {
        settings().isOn(key) ? cursor().disable() : cursor().enable();
    } else if (key == "cursorHideWhenIdle" || key.starts_with("cursorIdle")) {
        applyIdleHiding();
    } else if (key == "cursorHighlightColour") {
        applyHighlightColour();
    } else if (key == "windowMode") {
        applyWindowMode();
    }
}

} // namespace adventure::menu
