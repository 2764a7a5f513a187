#pragma once

#include "zarn/libs/kelpo/puzzle.h"

namespace kelpo {

/// A grid of buttons, to be swiped across or tapped in order. There is one attempt.
class KeypadPuzzle : public Puzzle {
public:
    KeypadPuzzle(KeypadEntry entry, Setting setting);

private:
    void onTouch(const engine::TouchEvent& touch) override;
    bool isOnElement(engine::Point point) const override {
        return elementAt(_buttons, point).has_value();
    }
    void select(std::size_t index);

    KeypadEntry _entry;
    std::vector<Group> _buttons;
    std::vector<Group> _lights;
    std::vector<int> _entered;
};

} // namespace kelpo
