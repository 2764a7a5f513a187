/*
 * Dims the screen and draws a ring of fading spokes whose brightest one moves on as advance counts
 * ticks.
 */
#include "engine/display/activity_indicator.h"

#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr int spokes = 12;
constexpr int ticksPerSpoke = 5;
constexpr double spokeRadius = 1.2;
constexpr Bounds spoke{-spokeRadius, -15, spokeRadius, -7.5};
constexpr Rgba veil = Rgba::grey(0, 0.5);

} // namespace

void ActivityIndicator::draw(const Canvas& canvas, const Bounds& screen) const {
    if (!isShown) return;
    canvas.draw({.area = screen, .colour = veil});
    // Ticks 0 to 4 give spoke 0, and tick 62 gives 62 / 5 % 12 = 0 again: one turn takes 60 ticks.
    const int brightest = _ticks / ticksPerSpoke % spokes;
    for (int behind = 0; behind < spokes; ++behind) {
        const double angle = 360.0 * (brightest - behind) / spokes;
        // The brightest spoke has alpha 1 and the last, 11 behind it, about 0.22.
        canvas.transformed(Transform::placement(screen.centre(), angle, 1, 1))
            .draw({.figure = Box{{spokeRadius, spokeRadius}},
                   .area = spoke,
                   .colour = white.withAlpha(1 - 0.85 * behind / spokes)});
    }
}

} // namespace engine
