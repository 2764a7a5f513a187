/*
 * Draws the rings and collects the order in which they are touched, by taps or by dragging. A
 * touch goes from onTouch through ringAt to select, which judges the attempt as soon as as many
 * rings are entered as the sequence asks for.
 */
#include "zarn/libs/kelpo/puzzles/concentric.h"

#include "zarn/libs/kelpo/utils.h"

#include <algorithm>

namespace kelpo {
namespace {

constexpr double ringStrokeWidth = 10;
constexpr double ringShadowOffset = 0.5;
constexpr double borderMargin = 20;

} // namespace

ConcentricPuzzle::ConcentricPuzzle(ConcentricEntry entry, Setting setting)
    : Puzzle(std::move(setting)), _entry(std::move(entry)) {
    for (int number = 1; number <= _entry.rings; ++number) {
        // Circles get diameters of 30, 70, 110 and so on, and squares sides of 25, 55, 85.
        const double size = _entry.isCircle ? 2 * (20 * number - 5) : 30 * number - 5;
        _rings.push_back(
            newOutline(content(), _entry.isCircle, size, ringStrokeWidth, ringShadowOffset));
    }
    createBorder({content()->width() + borderMargin, content()->height() + borderMargin});
}

std::optional<int> ConcentricPuzzle::ringAt(engine::Point point) const {
    // Rings are stored from the inside out and the outer ones contain the inner, so the first
    // match is the smallest ring around the point.
    const auto innermost = std::ranges::find_if(_rings, [&](const Group& ring) {
        return _entry.isCircle ? isUnder(ring, point) : ring->contentBounds().contains(point);
    });
    if (innermost == _rings.end()) return std::nullopt;
    return static_cast<int>(innermost - _rings.begin()) + 1;
}

void ConcentricPuzzle::onTouch(const engine::TouchEvent& touch) {
    if (isOver(touch)) return;
    if (const auto number = ringAt(touch.position)) select(*number);
}

void ConcentricPuzzle::select(int number) {
    // A finger resting or moving on a ring sends many events, but the ring may be entered once.
    if (std::ranges::count(_entered, number) > 0) return;
    playSelectSound();
    _entered.push_back(number);
    // It still has to take touches for the rings inside it.
    _rings[number - 1]->alpha = faint;
    if (_entered.size() == _entry.requiredSequence.size())
        judge(_entered == _entry.requiredSequence);
}

} // namespace kelpo
