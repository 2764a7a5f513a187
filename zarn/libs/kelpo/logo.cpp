/*
 * Builds the logo from six stacked segments, each a group with a tinted shadow and picture, and
 * animates it on two levels. The jitter moves the segments sideways one by one, while the fades
 * change the alpha of the whole group, so both can run at once without touching the same property.
 */
#include "zarn/libs/kelpo/logo.h"

#include "engine/display/display.h"
#include "engine/environment.h"
#include "engine/time/transitions.h"
#include "zarn/libs/kelpo/utils.h"
#include "zarn/libs/pondrel.h"

#include <array>

namespace kelpo {
namespace {

using namespace engine;
using Pondrel::display;
using Pondrel::platform;

/// Where each segment rests when the logo starts out of line, from the bottom up.
constexpr std::array<double, 6> fixedOffsets{0, -3, 0, -3, 0.5, -3};
constexpr Duration fadeTime = 500ms;

} // namespace

Logo::Logo(const Handle<Group>& parent, const Config& config, Callback onTapped)
    : _visual(display().newGroup(parent)), _random(platform().environment().seed) {
    for (std::size_t index = 0; index < fixedOffsets.size(); ++index) {
        const auto segment = display().newGroup(_visual);
        const auto addImage = [&](Point offset, Rgba tint) {
            const FilePath file =
                resourceFolder + "images/logo/" + std::to_string(index + 1) + ".png";
            // All the pictures share one size and centre, so a segment's place in the logo comes
            // from the picture itself.
            const auto image =
                display().newImageRect(segment, file, {config.logo.size, config.logo.size});
            image->setPosition(display().screen().centre() + offset);
            image->setFillColour(tint);
        };
        addImage(config.shadowOffset(), config.colours.secondary);
        addImage({}, config.colours.primary);
        if (config.logo.startsFixed) segment->x = fixedOffsets[index];
    }
    _visual->isVisible = false;

    followTouches(_visual, [onTapped = std::move(onTapped)](const TouchEvent& touch) {
        if (isOver(touch)) onTapped();
    });
}

void Logo::startJitter() {
    for (const auto& segment : _visual->children()) jitter(segment);
}

void Logo::jitter(const Handle<DisplayObject>& segment) {
    const int left = draw(1, 2);
    const int right = draw(1, 2);
    // Moving from the drawn x back to the resting one keeps the segment from drifting over time.
    // With `left` 2 and `right` 1 it jumps to somewhere from -2 to 1. On completion it calls
    // `jitter` again, so a round of 125 to 200 ms repeats with fresh draws.
    platform().transitions().from(_owner, segment,
                                  {.time = Duration(draw(25, 50)),
                                   .delay = Duration(draw(100, 150)),
                                   .easing = Easing::InOutQuad,
                                   .x = draw(-left, right),
                                   .onComplete = [this, segment] { jitter(segment); }});
}

int Logo::draw(int lowest, int highest) {
    // Both ends can be drawn.
    return std::uniform_int_distribution(lowest, highest)(_random);
}

void Logo::fadeIn() {
    // The delay matches the title's 500 ms slide, so the logo begins to appear as the title comes
    // to rest.
    platform().transitions().from(_owner, _visual,
                                  {.time = fadeTime, .delay = 500ms, .alpha = faint});
}

void Logo::fadeOut() {
    platform().transitions().to(_owner, _visual, {.time = fadeTime, .alpha = faint});
}

} // namespace kelpo
