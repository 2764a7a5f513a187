// The part of Core that puts colour modes, filters and masks on display objects.

#include "zarn/core/display_modes.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/build.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/props/filter_effects.h"

namespace adventure {
namespace {

using Pondrel::Colour;
using Pondrel::settings;

// Asks about the player's setting and the device alone; the overload below also asks about the
// object.
bool canFilter() {
    return settings().isOn("graphicsShadersEnabled") &&
           !Pondrel::device().willGPUHaveIssuesWithCaptures();
}

bool canFilter(Core::Object object) {
    return object->hasFill() && canFilter();
}

// Modes do not combine. With several switched on, retro wins over sepia and sepia over grayscale.
std::optional<engine::Effect> chosenMode() {
    if (settings().isOn("graphicsRetroModeEnabled")) {
        return {{"pixelate", {{"numPixels", settings().number("graphicsRetroModeLevel", 2)}}}};
    }
    if (settings().isOn("graphicsSepiaModeEnabled")) {
        return {{"sepia", {{"intensity", settings().number("graphicsSepiaModeLevel", 0.5)}}}};
    }
    if (settings().isOn("graphicsGrayscaleModeEnabled")) return engine::Effect{"grayscale"};
    return std::nullopt;
}

void matchCursorHighlight(std::string_view mode) {
    auto colour = Colour::hexToRGB(settings().text("cursorHighlightColour"));
    // Pixelating changes no colours, so the highlight is left as it is. The same happens when the
    // setting is not a readable colour.
    if (!colour || mode == "pixelate") return;
    if (mode == "sepia") colour = Colour::rgbToSepia(*colour);
    if (mode == "grayscale") colour = Colour::rgbToGrayscale(*colour);
    Pondrel::cursor().setHighlightColour(*colour);
}

} // namespace

void Core::applyModeFilter(Object object, bool isStage) {
    if (!canFilter(object)) return;
    if (!isStage && settings().isOn("graphicsExtraModeOnlyAppliedToStage")) return;
    // With no mode chosen this assigns nullopt, which clears a mode applied earlier.
    object->modeEffect = chosenMode();
    // No mode gives an empty name, which sets the highlight back to its untinted colour.
    matchCursorHighlight(object->modeEffect.value_or(engine::Effect{}).name);
}

std::optional<engine::Effect> interfaceModeFilter() {
    // The interface is never the stage, so the stage-only setting rules it out altogether.
    if (!canFilter() || settings().isOn("graphicsExtraModeOnlyAppliedToStage")) return std::nullopt;
    return chosenMode();
}

Rgba Core::modeColour(Rgba colour) const {
    if (settings().isOn("graphicsGrayscaleModeEnabled")) return Colour::rgbToGrayscale(colour);
    if (settings().isOn("graphicsSepiaModeEnabled")) return Colour::rgbToSepia(colour);
    // Reached with only the retro mode on too, since that mode has no tint to imitate.
    return colour;
}

void Core::refreshModeFilter() {
    // Changes no object itself: whoever listens for the event has to apply the mode again.
    dispatch({ZarnEvent::Kind::RefreshModeFilter});
}

void Core::applyFilter(Object object, const engine::Effect& filter) {
    // A filter without a name is ignored and the present effect stays; use removeFilter() to clear
    // it.
    if (canFilter(object) && !filter.name.empty()) object->effect = filter;
}

void Core::removeFilter(Object object) {
    if (canFilter(object)) object->effect.reset();
}

void Core::applyShader(Object object, const engine::Effect& shader) {
    if (shader.name.empty() || !settings().isOn("graphicsShadersEnabled")) return;
    if (Pondrel::device().architectureIsOSX()) return;
    // A custom effect has to be loaded by name before an object can use it, so a failed load
    // leaves the object unchanged.
    if (loadFilterEffect(shader.name) && object->hasFill()) object->effect = shader;
}

void Core::applyMask(Object object, const std::string& maskPath) {
    if (Pondrel::files().exists(maskPath)) object->mask = engine::Mask{maskPath};
}

void Core::applyMaskOfImage(Object object, const std::string& imagePath) {
    const auto extension = imagePath.find('.');
    if (extension == std::string::npos) return;
    const std::string suffix =
        display().screen().imageSuffix().empty() ? "" : build().maxImageSuffix();
    const std::string maskPath = std::string(imagePath).insert(extension, "-mask" + suffix);
    if (!Pondrel::files().exists(maskPath)) return;
    // A finer variant has more pixels for the same area.
    const double scale = suffix.empty() ? 1 : 1.0 / build().maxImageScale();
    object->mask = engine::Mask{.path = maskPath, .xScale = scale, .yScale = scale};
}

void Core::takeScreenshot() {
    Pondrel::terminal().print("Screenshot taken.");
    // The documents stand in for a photo library, which a desktop does not have.
    const auto root = Pondrel::device().willGPUHaveIssuesWithCaptures() ? engine::Root::Temporary
                                                                        : engine::Root::Documents;
    const engine::FilePath file{fmt::format("screenshot-{}.jpg", platform().clock().unixTime()),
                                root};
    // The label is hidden just for the capture, and comes back whether or not the file could be
    // saved.
    hud().hideBuildLabel();
    if (!display().save({display().screen().bounds()}, file)) {
        Pondrel::terminal().print("It could not be saved.");
    }
    hud().showBuildLabel();
}

} // namespace adventure
