/*
 * Starts with bars laid at random and flips the one under the finger when a touch ends. After each
 * release the whole grid is compared with the required angles, and a wrong one gives the player a
 * short time to touch again.
 */
#include "zarn/libs/kelpo/puzzles/shape.h"

#include "engine/environment.h"
#include "zarn/libs/kelpo/utils.h"
#include "zarn/libs/pondrel.h"

#include <random>

namespace kelpo {
namespace {

constexpr engine::Size flatBar{14, 4};
constexpr double oddsOfStanding = 0.51;
constexpr engine::Duration timeToPutRight = 3s;

} // namespace

ShapePuzzle::ShapePuzzle(ShapeEntry entry, Setting setting)
    : Puzzle(std::move(setting)), _entry(std::move(entry)), _buttons(newGrid(_entry.size)),
      _angles(_buttons.size()), _isSelected(_buttons.size()) {
    // The same seed gives the same starting layout.
    std::mt19937 random(Pondrel::platform().environment().seed);
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        _bars.push_back(newBar(_buttons[index], flatBar));
        setAngle(index, std::bernoulli_distribution(oddsOfStanding)(random) ? 90 : 0);
    }
}

void ShapePuzzle::onTouch(const engine::TouchEvent& touch) {
    const auto index = elementAt(_buttons, touch.position);
    if (index && !isOver(touch)) {
        // Sounds once as the finger arrives, not for each event while it stays.
        if (!_isSelected[*index]) playSelectSound();
        _isSelected[*index] = true;
    }
    if (!isOver(touch)) return;

    if (index) {
        _isSelected[*index] = false;
        // Swaps the two positions: 90 - 0 = 90 and 90 - 90 = 0. The button under the finger at
        // release turns, even if the touch began on another.
        setAngle(*index, 90 - _angles[*index]);
    }
    _angles == _entry.requiredAngles ? onComplete() : failUnlessTouched(timeToPutRight);
}

void ShapePuzzle::setAngle(std::size_t index, int angle) {
    _angles[index] = angle;
    // The bar and its shadow turn apart, so that the shadow stays on its side.
    for (const auto& shape : _bars[index]->children()) shape->rotation = angle;
}

} // namespace kelpo
