/*
 * Holds the rules of the wire panel: how a holder is saved, which wires start in it and which
 * colours power the door. Numbers tell wires of one colour apart, but the plan compares colours
 * only, so "red1" and "red2" are interchangeable. The four starting wires and the eight items
 * together make exactly the twelve that the plan needs.
 */
#include "game/stages/area4/wirePuzzle/wiring.h"

#include <algorithm>

namespace game::area4 {
namespace {

constexpr int firstCounted = 7;
/// The plan outside window F, holders 7 to 18: the upper row, then the lower.
constexpr std::array<std::string_view, 12> plan{"blue", "red",   "indigo", "brown",
                                                "pink", "blue",  "indigo", "pink",
                                                "red",  "brown", "blue",   "indigo"};
constexpr std::array<std::string_view, 8> itemWires{"red1",    "blue1",  "pink1", "brown2",
                                                    "indigo1", "brown1", "red2",  "blue2"};

} // namespace

std::string Holding::colour() const {
    std::string colour = wire.empty() ? "empty" : wire;
    // Strips only 1 to 3, so "blue3" gives "blue"; a wire numbered 4 would never match the plan.
    std::erase_if(colour, [](char c) { return c == '1' || c == '2' || c == '3'; });
    return colour;
}

bool decodeInto(const engine::Json& json, Holding& holding) {
    bool everHeld = true;
    // A boolean is tried first: false means never held, and true is refused.
    if (engine::json::decodeInto(json, everHeld)) {
        holding.wire.clear();
        return !everHeld;
    }
    return engine::json::decodeInto(json, holding.wire) && !holding.wire.empty();
}

void encode(engine::Json& json, const Holding& holding) {
    if (holding.wire.empty()) {
        engine::json::encode(json, false);
    } else {
        engine::json::encode(json, holding.wire);
    }
}

Wiring startingWiring() {
    Wiring wiring{};
    wiring[0].wire = "pink2";
    wiring[1].wire = "blue3";
    wiring[4].wire = "indigo2";
    wiring[5].wire = "indigo3";
    return wiring;
}

bool powersTheDoor(const Wiring& wiring) {
    for (std::size_t place = 0; place < plan.size(); ++place) {
        // Place 0 reads wiring[6], which is holder 7, and place 11 reads wiring[17], holder 18.
        if (wiring[firstCounted - 1 + place].colour() != plan[place]) return false;
    }
    return true;
}

std::optional<std::string> wireOfItem(std::string_view item) {
    for (std::size_t number = 1; number <= itemWires.size(); ++number) {
        // The whole name must match: "wire3" gives "pink1", while "wire9" gives nothing.
        if (item == "wire" + std::to_string(number)) return std::string(itemWires[number - 1]);
    }
    return std::nullopt;
}

} // namespace game::area4
