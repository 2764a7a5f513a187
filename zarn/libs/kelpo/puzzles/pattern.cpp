/*
 * Draws a symbol on each tile and turns a tile by a quarter when it is touched. The angles are
 * compared with the required ones after each finished turn, which also starts the idle timer
 * again.
 */
#include "zarn/libs/kelpo/puzzles/pattern.h"

#include "engine/time/transitions.h"
#include "zarn/libs/pondrel.h"

namespace kelpo {
namespace {

constexpr engine::Size uprightBar{2.2, 16.5};
constexpr engine::Point topDot{0, -5.5};
constexpr double equalsSpread = 2.5;

} // namespace

PatternPuzzle::PatternPuzzle(PatternEntry entry, Setting setting)
    : Puzzle(std::move(setting)), _entry(std::move(entry)), _tiles(newGrid(_entry.size)),
      _angles(_tiles.size(), 0) {
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        drawSymbol(_tiles[index], _entry.symbols[index]);
        // The dot shows which side is up, since a symbol such as | looks the same at 0 and 180
        // degrees.
        newDot(_tiles[index], 1)->setPosition(topDot);
    }
}

void PatternPuzzle::drawSymbol(const Group& tile, std::string_view symbol) {
    const auto bar = [&](double angle, double y = 0) { newBar(tile, uprightBar, {0, y}, angle); };
    // The tests are not exclusive: + and x each pass two of them and get two bars. An unknown
    // symbol leaves the tile with its dot alone.
    if (symbol == "|" || symbol == "+") bar(0);
    if (symbol == "-" || symbol == "+") bar(90);
    if (symbol == "/" || symbol == "x") bar(45);
    if (symbol == "\\" || symbol == "x") bar(-45);
    if (symbol == "=") {
        bar(90, -equalsSpread);
        bar(90, equalsSpread);
    }
}

void PatternPuzzle::onTouch(const engine::TouchEvent& touch) {
    if (touch.phase != engine::TouchEvent::Phase::Began) return;
    if (const auto index = elementAt(_tiles, touch.position)) turn(*index);
}

void PatternPuzzle::turn(std::size_t index) {
    auto& transitions = Pondrel::platform().transitions();
    const Group& tile = _tiles[index];
    // The angle is updated when the turn ends, so a second turn started meanwhile would aim at the
    // same angle.
    if (transitions.isRunning(tile)) return;

    playSelectSound();
    const auto onTurned = [this, index] {
        // The turn from 270 runs on to 360 and is then set to 0, which looks the same and can
        // match a required angle.
        _angles[index] = (_angles[index] + 90) % 360;
        _tiles[index]->rotation = _angles[index];
        if (_angles == _entry.requiredAngles) onComplete();
        // After a completion this timer has no effect, because onFail ignores an ended puzzle.
        failUnlessTouched();
    };
    transitions.to(tile->owner(), tile,
                   {.time = 125ms, .rotation = _angles[index] + 90, .onComplete = onTurned});
}

} // namespace kelpo
