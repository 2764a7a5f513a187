#pragma once

#include <optional>
#include <string>

namespace adventure {

/// Where the player is, as far as music and ambience care.
struct Whereabouts {
    struct StageNames {
        std::string id{};
        std::string name{};
    };

    std::optional<std::string> area{};
    std::optional<std::string> location{};
    std::optional<StageNames> stage{};
    bool isInFrontEnd = false;
};

} // namespace adventure
