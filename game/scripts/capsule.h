#pragma once

#include "game/script.h"

#include <algorithm>
#include <array>

namespace game {

/// The one capsule of the pneumatic tube: where it stands, what is in it and where it goes next.
/// Stations are known by their letters, "a" to "g".
class Capsule : public SharedScript {
public:
    using Route = std::array<std::string_view, 7>;

    /// It leads round to its start again.
    static const Route& getRoute() { return route; }

    /// Nothing for a letter that is no station's.
    static std::optional<std::string_view> getNextLocation(std::string_view letter) {
        const auto stop = std::ranges::find(route, letter);
        if (stop == route.end()) return std::nullopt;
        return stop + 1 == route.end() ? route.front() : *(stop + 1);
    }

    /// Nothing until it is first put in, and while the player carries it.
    std::optional<std::string> getCurrentLocation() const { return zarn->flags().get(location); }
    bool isAt(std::string_view letter) const { return getCurrentLocation() == letter; }

    void setCurrentLocation(std::optional<std::string_view> letter) {
        if (letter) {
            set(location, std::string(*letter));
        } else {
            zarn->flags().unset(location);
        }
    }

    bool areGlowsticksInCapsule() const { return isSet(holdsGlowsticks); }
    void addGlowsticksToCapsule() { set(holdsGlowsticks, true); }
    void removeGlowsticksFromCapsule() { set(holdsGlowsticks, false); }

private:
    static constexpr Route route{"a", "c", "g", "d", "b", "f", "e"};
    static constexpr Flag<std::string> location{"capsuleLocation"};
    static constexpr Flag<bool> holdsGlowsticks{"glowsticksInCapsule"};
};

} // namespace game
