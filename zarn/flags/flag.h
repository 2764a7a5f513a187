#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace adventure {

/// Where a flag is kept, and which numbers it may hold.
struct FlagKey {
    /// The stage's name or ID; empty for a flag of the whole game.
    std::string_view stage{};
    std::string_view name{};
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();

    /// "game-stages-area0-book"; empty for a flag of the whole game.
    std::string scope() const;
    /// The key in the save file: "game-stages-area0-book-pageCut".
    std::string key() const;
};

/// Names one piece of the saved game and says what it holds: any type of engine/base/json_codec.h.
/// A stored value of another type, or out of range, reads as unset.
///
///     constexpr Flag<bool> pageCut{"area0-book", "pageCut"};
///     constexpr auto sharkLocation = Flag<int>{"sharkLocation"}.within(1, 3);
///     constexpr Flag<std::array<bool, 21>> cardSlots{"area1-punchMachine", "cardSlots"};
///
/// A flag only looks at its names, so names made at run time must outlive it.
template <typename T>
struct Flag : FlagKey {
    using Value = T;

    /// A flag of the whole game.
    constexpr explicit Flag(std::string_view name) : FlagKey{{}, name} {}
    /// A flag that belongs to a stage. Any other stage can use it too.
    constexpr Flag(std::string_view stage, std::string_view name) : FlagKey{stage, name} {}

    /// The same flag, with every number in it held to a range, ends included.
    constexpr Flag within(double lowest, double highest) const {
        Flag limited = *this;
        limited.minimum = lowest;
        limited.maximum = highest;
        return limited;
    }
};

} // namespace adventure
