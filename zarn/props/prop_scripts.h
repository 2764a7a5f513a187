#pragma once

#include "zarn/props/prop_script.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace adventure {

/// The scripts of one prop, in the order of its data.
class PropScripts {
public:
    /// Looks for each name in the stage's folder, then among the framework's scripts.
    void load(const std::vector<std::string>& names, Prop& prop, Stage& stage);
    /// No script is called again. Their memory stays, as one of them may be running.
    void end();

    PropScript* find(std::string_view name) const;

    /// Calls every script; true when any of them answered true.
    template <typename Result, typename... Parameters, typename... Arguments>
    bool call(Result (PropScript::*callback)(Parameters...), Arguments&&... arguments) const {
        bool answer = false;
        for (const auto& script : _scripts) {
            if (_hasEnded) break;
            if constexpr (std::is_void_v<Result>) {
                (*script.*callback)(arguments...);
            } else {
                answer = (*script.*callback)(arguments...) || answer;
            }
        }
        return answer;
    }

private:
    std::vector<std::shared_ptr<PropScript>> _scripts;
    bool _hasEnded = false;
};

} // namespace adventure
