#pragma once

#include "zarn/messages/message.h"

namespace adventure {

/// Something that the player can carry, as inventory.cfg describes it.
struct Item {
    /// The item is given when these torn pieces have been put together.
    struct FlyerGroup {
        std::string name{};
        std::vector<std::string> drop{};
    };

    std::string id{};
    std::string name{};
    /// Shown on pickup in place of the standard phrase.
    std::vector<Message> text{};
    /// The word before the name in the standard phrase; empty for none.
    std::string prefix{};
    std::vector<std::string> sounds{};

    std::string imagesheet = "default";
    /// Counted from 1. Several make an animated icon.
    std::vector<int> frames{};

    /// The names of the flyers that open when the item is selected.
    std::vector<std::string> pages{};
    bool canStillBeUsedAfterExamine = false;
    bool cantBeUsedOnProps = false;
    bool isMagnifier = false;
    std::optional<FlyerGroup> flyerGroup{};

    bool isExaminable() const { return !pages.empty(); }
    bool isDraggable() const { return !cantBeUsedOnProps && !isExaminable(); }
};

/// What comes of putting two items together.
struct Combination {
    std::string first{};
    std::string second{};
    /// It also happens by itself, once both have been picked up.
    bool isAutomatic = false;
    std::vector<std::string> pickup{};
    /// Includes whichever of the two are used up.
    std::vector<std::string> drop{};
    std::vector<Message> text{};

    bool involves(std::string_view id) const { return first == id || second == id; }
};

} // namespace adventure
