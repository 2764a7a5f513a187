#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace adventure {

class PropScript;
class StageScript;

/// Makes scripts by module path: "game.stages.area0.book.stage" for the script "stage" of the
/// stage area0-book, "game.scripts.capsule" for a shared one.
class ScriptRegistry {
public:
    /// Starts with the framework's own scripts.
    ScriptRegistry();

    /// Registers a stage script, a shared script or a prop script. Every instance is constructed
    /// from the arguments, so one class can serve many stages.
    template <typename Script, typename... Arguments>
    void add(std::string modulePath, Arguments... arguments) {
        auto factory = [arguments...] { return std::make_shared<Script>(arguments...); };
        if constexpr (std::derived_from<Script, StageScript>) {
            _stageScripts[std::move(modulePath)] = factory;
        } else {
            _propScripts[std::move(modulePath)] = factory;
        }
    }

    /// Registers the script called "stage" of a stage, which is named as in "area0-book".
    template <typename Script, typename... Arguments>
    void addStage(std::string_view stageName, Arguments... arguments) {
        add<Script>(stageModulePath(stageName), arguments...);
    }

    template <typename Script, typename... Arguments>
    void addShared(std::string_view name, Arguments... arguments) {
        add<Script>(sharedModulePath(name), arguments...);
    }

    /// A new instance; null when nothing is registered there.
    std::shared_ptr<StageScript> makeStageScript(std::string_view modulePath) const;
    std::shared_ptr<PropScript> makePropScript(std::string_view modulePath) const;
    bool contains(std::string_view modulePath) const;

    static std::string modulePath(std::string_view folder, std::string_view scriptName);
    static std::string sharedModulePath(std::string_view scriptName);

private:
    static std::string stageModulePath(std::string_view stageName);

    template <typename Script>
    using Factories = std::map<std::string, std::function<std::shared_ptr<Script>()>, std::less<>>;

    Factories<StageScript> _stageScripts;
    Factories<PropScript> _propScripts;
};

} // namespace adventure
