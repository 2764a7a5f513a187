/*
 * Lights up buttons as they are touched and compares their order with the required one when a
 * touch ends. The lights are also the record of which buttons have been entered.
 */
#include "zarn/libs/kelpo/puzzles/keypad.h"

#include "zarn/libs/kelpo/utils.h"

namespace kelpo {
namespace {

constexpr double lightSize = 14;

} // namespace

KeypadPuzzle::KeypadPuzzle(KeypadEntry entry, Setting setting)
    : Puzzle(std::move(setting)), _entry(std::move(entry)),
      _buttons(newGrid(_entry.size, _entry.isSwipe)) {
    for (const Group& button : _buttons) {
        _lights.push_back(_entry.isSwipe ? newDot(button, lightSize / 2)
                                         : newBar(button, {lightSize, lightSize}));
        _lights.back()->isVisible = false;
    }
}

void KeypadPuzzle::onTouch(const engine::TouchEvent& touch) {
    if (!isOver(touch)) {
        if (const auto index = elementAt(_buttons, touch.position)) select(*index);
    } else if (_entry.isSwipe || _entered.size() >= _entry.requiredSequence.size()) {
        // A swipe is judged when the finger lifts, however few buttons it crossed. Taps are judged
        // at the release that finds enough entered; until then a release changes nothing.
        for (const Group& light : _lights) light->isVisible = false;
        judge(_entered == _entry.requiredSequence);
    }
}

void KeypadPuzzle::select(std::size_t index) {
    if (_lights[index]->isVisible) return;
    playSelectSound();
    // Buttons count from 1 in the sequence but from 0 in the grid.
    _entered.push_back(static_cast<int>(index) + 1);
    _lights[index]->isVisible = true;
}

} // namespace kelpo
