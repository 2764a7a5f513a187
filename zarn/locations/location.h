#pragma once

#include <optional>
#include <string>
#include <vector>

namespace adventure {

/// A place that the map can take the player to.
struct Location {
    std::string id{};
    /// The map lists the highest first.
    int index = 0;
    /// Where travel leads. The player is in the location there, and in any of its sub-stages.
    std::string stage{};
    std::vector<std::string> subStages{};
    /// A file in "game/images/locations/".
    std::string thumbnail{};
    /// The text on the thumbnail.
    std::string message{};
    std::string name{};
    std::optional<std::string> unlockSound{};

    // What unlocks it.
    bool isUnlockedByDefault = false;
    std::vector<std::string> itemExamineUnlock{};
    std::optional<std::string> flyerGroupUnlock{};
    std::optional<std::string> inventoryItemUnlock{};
    std::optional<std::vector<std::string>> inventoryItemsUnlock{};
    std::optional<std::string> flyerUnlock{};
    std::optional<std::string> stageUnlock{};

    bool hasStage(std::string_view stageName) const;
    bool isPlayerIn() const;
    /// Whether the player has been to its own stage; sub-stages do not count.
    bool hasStageBeenVisited() const;
    /// Whether the player's items, documents and travels have earned it by now.
    bool isEarned() const;
};

/// A part of the world with a map of its own.
struct Area {
    std::string id{};
    std::string name{};
    /// In the order of their indexes.
    std::vector<Location> locations{};

    /// Each gives null when there is none.
    const Location* find(std::string_view locationID) const;
    const Location* findByStage(std::string_view stageName) const;
};

} // namespace adventure
