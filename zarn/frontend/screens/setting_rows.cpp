/*
 * Builds the rows of the settings screen from two JSON lists, the built-in one and that of the
 * config. Each record first passes isHidden(), which weighs its flags against the device and the
 * build, and is then converted by readRow(), which also offers window sizes to suit the monitor.
 * Records keep their order, and the screen's headings depend on it, since they open at each change
 * of category.
 */
#include "zarn/frontend/screens/setting_rows.h"

#include "engine/window/window.h"
#include "zarn/build.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/libs/device/device.h"

#include <set>

namespace adventure::menu {
namespace {

namespace json = engine::json;
using Pondrel::device;

/// In the form of the rows of "settings.cfg".
constexpr std::string_view builtInRows = R"([
  {"category": "|audio|", "name": "|MUTED|", "id": "audioMuted", "control": "checkBox"},
  {"category": "|audio|", "name": "|MASTER VOLUME|", "id": "audioMasterVolume", "control": "slider"},
  {"category": "|audio|", "name": "|SFX VOLUME|", "id": "audioSfxVolume", "control": "slider"},
  {"category": "|audio|", "name": "|MUSIC VOLUME|", "id": "audioMusicVolume", "control": "slider"},
  {"category": "|audio|", "name": "|VOICE VOLUME|", "id": "audioVoiceVolume", "control": "slider"},
  {"category": "|audio|", "name": "|BACKGROUND VOLUME|", "id": "audioBackgroundVolume",
   "control": "slider"},

  {"category": "|accessibility|", "name": "|LEFT HANDED OPERATION|",
   "id": "accessibilityLeftHanded", "control": "checkBox"},
  {"category": "|accessibility|", "name": "|ONE HANDED OPERATION|",
   "id": "accessibilityOneHandedOperation", "control": "checkBox"},
  {"category": "|accessibility|", "name": "|OPEN DYSLEXIC FONT*|",
   "id": "accessibilityOpenDyslexicFontEnabled", "control": "checkBox"},
  {"category": "|accessibility|", "name": "|GRAYSCALE MODE|",
   "id": "graphicsGrayscaleModeEnabled", "control": "checkBox"},
  {"category": "|accessibility|", "name": "|SCREEN FLASHES|",
   "id": "graphicsScreenFlashesEnabled", "control": "checkBox", "index": 1},

  {"category": "|hints|", "name": "|HIDE COMPLETED STEPS|", "id": "hintsHideCompletedSteps",
   "control": "checkBox", "advanced": true},
  {"category": "|hints|", "name": "|HIDE BUTTON IN HUD|", "id": "hintsHideButtonInHud",
   "control": "checkBox", "advanced": true},

  {"category": "|input|", "name": "|PRIMARY STICK SENSITIVITY|",
   "id": "inputPrimaryJoystickSensitivity", "control": "slider",
   "range": {"min": 1, "max": 40, "increment": 1}, "hideOnMobile": true, "hideOnDesktop": true},
  {"category": "|input|", "name": "|SECONDARY STICK SENSITIVITY|",
   "id": "inputSecondaryJoystickSensitivity", "control": "slider",
   "range": {"min": 1, "max": 40, "increment": 1}, "hideOnMobile": true, "hideOnDesktop": true}
])";

bool isHidden(const Json& row) {
    // Only a JSON true counts, so a flag with another value, such as the text "true", hides
    // nothing.
    const auto says = [&](std::string_view key) { return json::at(row, key) == true; };
    if (says("hideOnReleaseBuild") && zarn->build().isRelease() && !device().isSimulator())
        return true;
    // A device answers to the flag of the first kind that fits it. The built-in stick rows are
    // hidden on mobile and on desktop, so of the three kinds only a console shows them.
    if (device().isMobile()) return says("hideOnMobile");
    if (device().isConsole()) return says("hideOnConsole");
    return device().isDesktop() && says("hideOnDesktop");
}

/// The usual sizes in pixels, with the monitor's own marked among them.
std::vector<SliderRange::Choice> windowSides(std::set<int> sides, std::optional<int> detected) {
    // The set keeps the sides ascending and without duplicates: a detected 1920 only marks the
    // usual entry, while 1366 becomes a new one between 1280 and 1600.
    if (detected) sides.insert(*detected);
    std::vector<SliderRange::Choice> choices;
    for (const int side : sides) {
        choices.push_back({side});
        // An empty `detected` equals no side, so nothing is marked then.
        if (side == detected) choices.back().display = "|Auto Detected - |" + std::to_string(side);
    }
    return choices;
}

void offerWindowSizes(SettingRow& row) {
    std::optional<int> longSide;
    std::optional<int> shortSide;
    // The longer side goes to the width whichever way the monitor is turned: 1080 by 1920 still
    // offers 1920 for "windowWidth" and 1080 for "windowHeight". Without a monitor size, the usual
    // sides are offered alone.
    if (const auto monitor = platform().window().monitorSize()) {
        longSide = static_cast<int>(std::max(monitor->width, monitor->height));
        shortSide = static_cast<int>(std::min(monitor->width, monitor->height));
    }
    if (row.id == "windowWidth") {
        row.range.choices = windowSides({1024, 1280, 1600, 1920, 2560, 3440, 3840}, longSide);
    } else if (row.id == "windowHeight") {
        row.range.choices = windowSides({720, 768, 900, 1024, 1080, 1200, 1440, 2160}, shortSide);
    }
}

SettingRow readRow(const Json& record) {
    SettingRow row{.range = SliderRange::read(json::at(record, "range")),
                   .value = json::at(record, "value")};
    json::read(record, "id", row.id);
    json::read(record, "name", row.name);
    json::read(record, "category", row.category);
    json::read(record, "advanced", row.advanced);
    json::read(record, "index", row.index);
    const Json& control = json::at(record, "control");
    // Any other control name leaves Control::None, and the row only shows its value.
    if (control == "checkBox") row.control = SettingRow::Control::CheckBox;
    if (control == "slider") row.control = SettingRow::Control::Slider;
    // A range that isNumeric() turns down keeps the choices it was read with, even for a window
    // size.
    if (row.range.isNumeric()) offerWindowSizes(row);
    return row;
}

} // namespace

std::vector<SettingRow> readSettingRows() {
    std::vector<SettingRow> rows;
    const auto add = [&](const Json& list) {
        for (const Json& record : json::elements(list)) {
            if (!isHidden(record)) rows.push_back(readRow(record));
        }
    };
    // The result is unwrapped without a check, so an edit to builtInRows has to leave it valid
    // JSON.
    add(json::parse(builtInRows).value());
    add(json::at(readConfig("settings"), "settings"));
    return rows;
}

} // namespace adventure::menu
