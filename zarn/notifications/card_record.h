#pragma once

#include "zarn/flags/flag_reference.h"
#include "zarn/zarn_event.h"

#include <set>

namespace adventure {

/// What a notification card says, and what shows and clears it.
struct CardRecord {
    using Names = std::vector<std::string>;
    using Events = std::set<ZarnEvent::Kind>;

    /// An entry of notifications.cfg.
    static CardRecord read(const Json& record);
    /// Reads one name or a list of them; nothing for any other value.
    static std::optional<Names> readNames(const Json& value);

    std::string id{};
    std::string text{};
    bool isTutorial = false;
    std::optional<Duration> showAfterDelay{};
    /// The card shows only in these stages, and is cleared on leaving them.
    std::optional<Names> onlyInStage{};

    /// The events that count whatever they are about.
    Events showOn{};
    Events clearOn{};
    bool showOnFirstPhoto = false;
    Names showOnPickup{};
    Names clearOnPickup{};
    Names showOnStage{};
    Names clearOnStage{};
    std::optional<FlagReference> showOnFlag{};
    /// Ignored beside `showOnFlag`.
    std::optional<FlagReference> clearOnFlag{};
};

/// The chain of cards that teaches the camera and the album.
std::vector<CardRecord> cameraTutorialCards();

} // namespace adventure
