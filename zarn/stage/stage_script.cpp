#include "zarn/stage/stage_script.h"

#include "zarn/stage/stage_config.h"

#include <algorithm>
#include <typeinfo>

namespace adventure {

void StageScript::attach(Stage& stage, std::shared_ptr<const ScriptEntry> entry) {
    _stage = &stage;
    _entry = std::move(entry);
    _clicks.clear();
    for (const auto& standIn : _standIns) standIn->attach(stage, _entry);
}

StageScript& StageScript::standIn(std::shared_ptr<StageScript> script) {
    const StageScript& wanted = *script;
    platform().diagnostics().reportMissing("script", std::string(typeid(wanted).name()) + " in " +
                                                         stage().getID());
    for (const auto& known : _standIns) {
        if (const StageScript& candidate = *known; typeid(candidate) == typeid(wanted)) {
            return *known;
        }
    }
    script->attach(stage(), _entry);
    return *_standIns.emplace_back(std::move(script));
}

void StageScript::addClick(std::string_view propID, std::function<void(Prop&)> action) {
    // Asked for so that a misspelt ID is reported.
    prop(propID);
    _clicks.push_back({std::string(propID), std::move(action)});
}

// A copy, as a shared script's clicks are replaced when the action changes stage.
std::optional<StageScript::Click> StageScript::clickOn(const Prop& prop) const {
    const auto found = std::ranges::find(_clicks, prop.getID(), &Click::propID);
    if (found == _clicks.end() || prop.getStage() != _stage) return std::nullopt;
    return *found;
}

void StageScript::handlePress(Prop& prop, Point point) {
    if (clickOn(prop)) stage().setFocus(prop);
    onPropPress(prop, point);
}

void StageScript::handleRelease(Prop& prop, Point point) {
    if (const auto click = clickOn(prop)) {
        stage().clearFocus();
        click->action(prop);
    }
    if (prop) onPropRelease(prop, point);
}

} // namespace adventure
