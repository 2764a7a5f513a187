#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adventure {

struct ScriptEntry;

/// The contents of "theatre.cfg", and the rules that turn a stage's name into its path.
struct TheatreConfig {
    static TheatreConfig read();

    /// The paths of stages whose names do not follow the rule.
    std::map<std::string, std::string, std::less<>> stages{};
    std::optional<std::string> firstStage{};
    std::optional<std::string> firstStageBeforeFirstChapter{};
    /// Shared scripts that every stage with scripts gets, in the order of their names.
    std::vector<std::shared_ptr<const ScriptEntry>> globalScripts{};
    std::string defaultStageTransition{};
    /// Stage names or IDs.
    std::vector<std::string> cursorDisabledStages{};

    bool stageIsDefined(std::string_view name) const { return stages.contains(name); }
    std::optional<std::string> getStageDefinition(std::string_view name) const;
    std::string getStagePath(std::string_view name) const;
    std::string getStageName(std::string_view path) const;
};

/// Where a stage's files are.
struct StageFolder {
    static constexpr std::string_view gameStages = "game/stages/";
    static constexpr std::string_view builtInStages = "zarn/assets/stages/";

    /// A built-in stage comes before a game's stage of the same path. Nothing when neither has a
    /// data file, or the path is not made of plain folder names.
    static std::optional<StageFolder> find(std::string_view path);
    /// "game-stages-area0-book" for "game/stages/area0/book".
    static std::string idOf(std::string_view folder);

    std::string folder{};
    std::string baseDir{};
};

} // namespace adventure
