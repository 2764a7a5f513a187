/*
 * Binds actions to prop IDs and runs them when a press or release is handed in. A press on a bound
 * prop gives it the stage's focus, and the release takes that back; after either, the general
 * callback follows if the prop still exists.
 */
#include "zarn/stage/stage_script.h"

#include "zarn/stage/stage_config.h"

#include <algorithm>
#include <typeinfo>

namespace adventure {

void StageScript::attach(Stage& stage, std::shared_ptr<const ScriptEntry> entry) {
    _stage = &stage;
    _entry = std::move(entry);
    _presses.clear();
    _releases.clear();
    for (const auto& standIn : _standIns) standIn->attach(stage, _entry);
}

StageScript& StageScript::standIn(std::shared_ptr<StageScript> script) {
    const StageScript& wanted = *script;
    platform().diagnostics().reportMissing("script", std::string(typeid(wanted).name()) + " in " +
                                                         stage().getID());
    // Asking again for the same class gives the same instance, so its fields keep their values
    // between calls. The types must match exactly; a derived class does not count.
    for (const auto& known : _standIns) {
        if (const StageScript& candidate = *known; typeid(candidate) == typeid(wanted)) {
            return *known;
        }
    }
    script->attach(stage(), _entry);
    return *_standIns.emplace_back(std::move(script));
}

void StageScript::onPress(std::string_view propID, PropAction action) {
    bind(_presses, propID, std::move(action));
}

void StageScript::onClick(std::string_view propID, PropAction action) {
    bind(_releases, propID, std::move(action));
}

void StageScript::lightWhileHeld(std::string_view propID) {
    props(propID).setLit(false);
    onPress(propID, [](Prop& held) { held.setLit(true); });
    onClick(propID, [](Prop& held) { held.setLit(false); });
}

void StageScript::bind(Bindings& bindings, std::string_view propID, PropAction action) {
    // Asked for so that a misspelt ID is reported.
    prop(propID);
    bindings.push_back({std::string(propID), std::move(action)});
}

bool StageScript::isClickable(const Prop& prop) const {
    const auto isIn = [&](const Bindings& bindings) {
        return std::ranges::count(bindings, prop.getID(), &Binding::propID) > 0;
    };
    // Either list is enough, so a prop with only a release action still takes the focus when
    // pressed.
    return prop.getStage() == _stage && (isIn(_presses) || isIn(_releases));
}

// It takes a copy, as a shared script's bindings are replaced when an action changes stage.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void StageScript::run(Bindings bindings, Prop& prop) {
    for (const Binding& binding : bindings) {
        // Checked before each action, as the one before may have destroyed the prop.
        if (prop && prop.is(binding.propID)) binding.action(prop);
    }
}

void StageScript::handlePress(Prop& prop, Point point) {
    // While a prop has the focus, a second finger anywhere on the stage presses it again.
    const bool isHeldAlready = _held == &prop && stage().getFocus() == &prop;
    if (isClickable(prop) && !isHeldAlready) {
        _held = &prop;
        // The focus is set before the actions run, so that an action can still change it.
        stage().setFocus(prop);
        run(_presses, prop);
    }
    if (prop) onPropPress(prop, point);
}

void StageScript::handleRelease(Prop& prop, Point point) {
    if (isClickable(prop)) {
        // Cleared ahead of the actions, so that a focus set by one of them lasts.
        _held = nullptr;
        stage().clearFocus();
        run(_releases, prop);
    }
    if (prop) onPropRelease(prop, point);
}

} // namespace adventure
