/*
 * Builds the save file's names from a flag's parts, adding "game-stages-" to a stage name only
 * where it is not already present.
 */
#include "zarn/flags/flag.h"

namespace adventure {

std::string FlagKey::scope() const {
    constexpr std::string_view prefix = "game-stages-";
    const bool isComplete = stage.empty() || stage.find(prefix) != std::string_view::npos;
    return std::string(isComplete ? "" : prefix).append(stage);
}

std::string FlagKey::key() const {
    return stage.empty() ? std::string(name) : scope().append("-").append(name);
}

} // namespace adventure
