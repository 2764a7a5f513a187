#pragma once

#include "zarn/libs/kelpo/puzzle.h"

namespace kelpo {

/// A grid of bars, each to be laid flat or stood up. It fails when it is left wrong.
class ShapePuzzle : public Puzzle {
public:
    ShapePuzzle(ShapeEntry entry, Setting setting);

private:
    void onTouch(const engine::TouchEvent& touch) override;
    bool isOnElement(engine::Point point) const override {
        return elementAt(_buttons, point).has_value();
    }
    void setAngle(std::size_t index, int angle);

    ShapeEntry _entry;
    std::vector<Group> _buttons;
    std::vector<Group> _bars;
    std::vector<int> _angles;
    std::vector<bool> _isSelected;
};

} // namespace kelpo
