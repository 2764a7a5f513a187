/*
 * Turns two configuration files into calls on the input and cursor libraries. Actions are chosen
 * by device, with one list for the Switch and one for everything else, and the Switch also gets a
 * mapping of its raw controls.
 */
#include "zarn/input/input_config.h"

#include "zarn/config.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/utilities/text.h"

namespace adventure {
namespace {

namespace json = engine::json;
using Pondrel::ControlMapping;

ControlMapping::Axes readAxes(const Json& stick) {
    ControlMapping::Axes axes;
    json::read(stick, "x", axes.x);
    json::read(stick, "y", axes.y);
    return axes;
}

ControlMapping readMapping(const Json& config) {
    ControlMapping mapping;
    for (const auto& [raw, value] : json::members(config)) {
        // Only text values name buttons. The "axis" entry is an object, so it is passed over here
        // and read below.
        if (const auto name = json::as<std::string>(value)) mapping.buttons[raw] = *name;
    }
    if (const Json& axis = json::at(config, "axis"); axis.is_object()) {
        mapping.axis = {readAxes(json::at(axis, "left")), readAxes(json::at(axis, "right"))};
    }
    return mapping;
}

} // namespace

void bindActions() {
    const Json config = readConfig("input");
    const bool isConsole = Pondrel::device().isNintendoSwitch();
    const Json& actions = json::at(json::at(config, "actions"), isConsole ? "switch" : "desktop");
    // The gap is reported, but the function carries on and still maps the controls on the Switch.
    if (!actions.is_object()) platform().diagnostics().reportMissing("actions", "input.cfg");

    for (const auto& [action, list] : json::members(actions)) {
        std::vector<std::string> buttons;
        json::read(actions, action, buttons);
        // Names are changed in place before the list is moved into the action. An entry such as
        // "mouse-1" is registered as "1".
        for (std::string& name : buttons) {
            name = Pondrel::Utilities::replaceSpecialCharactersInString(name, "mouse-", "").text;
        }
        Pondrel::input().registerAction(action, std::move(buttons));
    }
    if (isConsole) {
        Pondrel::input().mapControls(readMapping(json::at(json::at(config, "mappings"), "switch")));
    }
}

void createCursorStates() {
    const Json config = readConfig("cursors");
    for (const Json& entry : json::elements(json::at(config, "states"))) {
        Pondrel::Cursor::StateDefinition state;
        json::read(entry, "name", state.name);
        json::read(entry, "image", state.image);
        json::read(entry, "offset", state.offset);
        // `emplace` gives the optional a colour to read into, so it runs only if the entry has
        // one. A state without the key keeps an empty optional, which stays distinct from any real
        // colour.
        if (entry.contains("fillColour"))
            json::read(entry, "fillColour", state.fillColour.emplace());
        Pondrel::cursor().createState(state);
    }
}

} // namespace adventure
