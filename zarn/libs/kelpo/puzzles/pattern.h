#pragma once

#include "zarn/libs/kelpo/puzzle.h"

namespace kelpo {

/// A grid of tiles, each to be turned to its angle. It fails only when it is left alone.
class PatternPuzzle : public Puzzle {
public:
    PatternPuzzle(PatternEntry entry, Setting setting);

private:
    void onTouch(const engine::TouchEvent& touch) override;
    bool isOnElement(engine::Point point) const override {
        return elementAt(_tiles, point).has_value();
    }
    void drawSymbol(const Group& tile, std::string_view symbol);
    void turn(std::size_t index);

    PatternEntry _entry;
    std::vector<Group> _tiles;
    /// A tile's angle changes when its turn has ended.
    std::vector<int> _angles;
};

} // namespace kelpo
