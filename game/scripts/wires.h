#pragma once

#include "game/script.h"

namespace game {

/// Keeps count of the eight wires, and tells the player the score whenever one is found.
class Wires : public SharedScript {
public:
    static constexpr int total = 8;

    /// Those that have since been used count too.
    int countHeldWires() const {
        int count = 0;
        for (int wire = 1; wire <= total; ++wire) {
            if (hasPickedUp("wire" + std::to_string(wire))) ++count;
        }
        return count;
    }

    bool onItemPickup(std::string_view item) override {
        if (item.find("wire") == std::string_view::npos) return false;
        const bool comesWithOssel = item.ends_with("wire5") || item.ends_with("wire6");
        const auto caption = comesWithOssel ? "|I picked up Ossel and some wires.\nCollected <>/8.|"
                                            : "|I picked up some wires.\nCollected <>/8.|";
        // Late enough to replace the inventory's own caption.
        after(1ms,
              [this, caption] { say(translate(caption, {std::to_string(countHeldWires())})); });
        return true;
    }
};

} // namespace game
