#pragma once

#include "engine/base/json_codec.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::area4 {

/// What one holder of the wire panel has: a wire's name ("blue3"), "empty" once its wire was taken
/// away, or nothing when it never held one, which saved games keep as `false`.
struct Holding {
    std::string wire{};

    bool holdsWire() const { return !wire.empty() && wire != "empty"; }
    /// The wire's colour ("blue"), or "empty".
    std::string colour() const;

    friend bool operator==(const Holding&, const Holding&) = default;
};

bool decodeInto(const engine::Json& json, Holding& holding);
void encode(engine::Json& json, const Holding& holding);

inline constexpr int holderCount = 24;
using Wiring = std::array<Holding, holderCount>;

/// Renwick's four spares, in the top rack.
Wiring startingWiring();

/// The holders that the airlock reads are 7 to 18; the racks above and below them never count.
bool powersTheDoor(const Wiring& wiring);

/// The wire that each of Renwick's eight hidden wires is, from "wire1" to "wire8".
std::optional<std::string> wireOfItem(std::string_view item);

} // namespace game::area4
