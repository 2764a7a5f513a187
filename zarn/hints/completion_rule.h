#pragma once

#include "zarn/flags/flag_reference.h"
#include "zarn/flags/flags.h"

namespace adventure {

/// What the player must have done for a hint step to be finished with. The members are tried in
/// order, and the first that is given decides; only `stage` and `item` pass on when they fail.
struct CompletionRule {
    using Names = std::vector<std::string>;

    /// Nothing unless the record is an object.
    static std::optional<CompletionRule> read(const Json& record);
    bool holds(const Slot& slot = {}) const;

    std::optional<std::string> stage{};
    std::optional<Names> stages{};
    /// The stages to have photographed.
    std::optional<Names> photos{};
    std::optional<std::string> item{};
    std::optional<Names> items{};
    std::optional<std::vector<FlagReference>> flags{};
    /// One of the stages, photos or flags is enough. Items are always needed together.
    bool canBeAny = false;
};

} // namespace adventure
