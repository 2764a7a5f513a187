/*
 * Loads a prop's scripts by name, ties them to their prop and stage, and cuts them off when the
 * prop ends. A name that is found nowhere is reported and skipped, and the others still load.
 */
#include "zarn/props/prop_scripts.h"

#include "zarn/core/core.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage.h"

namespace adventure {

namespace {

std::shared_ptr<PropScript> makeScript(const std::string& name, const Stage& stage) {
    const std::string own = ScriptRegistry::modulePath(stage.getPath(), name);
    for (const auto& module : {own, ScriptRegistry::modulePath("zarn/assets/scripts", name)}) {
        if (auto script = zarn->scripts().makePropScript(module)) return script;
    }
    platform().diagnostics().reportMissing("script", own);
    return nullptr;
}

} // namespace

void PropScripts::load(const std::vector<std::string>& names, Prop& prop, Stage& stage) {
    for (const std::string& name : names) {
        auto script = makeScript(name, stage);
        if (!script) continue;
        // Set before the script joins the list, as `prop()` and `stage()` dereference these
        // pointers.
        script->_name = name;
        script->_prop = &prop;
        script->_stage = &stage;
        _scripts.push_back(std::move(script));
    }
}

void PropScripts::end() {
    // Set before the owners end, so that a `call` loop under way stops before its next script and
    // `find` already answers null.
    _hasEnded = true;
    for (const auto& script : _scripts) script->_owner.end();
}

PropScript* PropScripts::find(std::string_view name) const {
    if (_hasEnded) return nullptr;
    for (const auto& script : _scripts) {
        if (script->getScriptName() == name) return script.get();
    }
    return nullptr;
}

} // namespace adventure
