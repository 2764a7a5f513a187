/*
 * Draws a hollow square with a coordinate label below it, both in one group that is moved to the
 * vertex, so the children are laid out in local coordinates.
 */
#include "zarn/widget.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"

#include <fmt/core.h>

namespace adventure {

Widget::Widget(const Handle<engine::Group>& parent, Point vertex, int verticeIndex,
               const Bounds& hotspot)
    : _visual(display().newGroup(parent)), _verticeIndex(verticeIndex) {
    constexpr double side = 5;
    constexpr double fontSize = 5;
    constexpr double backingHeight = 1.5;

    const auto body = display().newRect(_visual, {}, {side, side});
    body->setFillColour(engine::transparent);
    body->strokeWidth = 1;

    // A vertex at x 130 in a hotspot whose xMin is 100 reads X:30.0.
    const std::string text =
        fmt::format("[ X:{:.1f} Y:{:.1f} ]", vertex.x - hotspot.xMin, vertex.y - hotspot.yMin);
    const auto label = newDebugLabel(_visual, text, fontSize, backingHeight);
    // The label is as high as its backing, so dividing by backingHeight recovers the text height.
    // Text 6 high has a backing of 9, and 9 / 1.5 / 2 adds 3 to the body's height. The factor must
    // be the one passed to newDebugLabel().
    label->y = body->contentHeight() + label->height() / backingHeight / 2;
    _visual->setPosition(vertex);
}

Handle<engine::Group> newDebugLabel(const Handle<engine::Group>& parent, std::string text,
                                    double fontSize, double backingHeight) {
    constexpr double backingWidth = 1.1;
    const auto group = display().newGroup(parent);
    const auto label = display().newText(group, {.text = std::move(text),
                                                 .font = zarn->fonts().get("debug"),
                                                 .fontSize = fontSize,
                                                 .align = engine::Align::Centre});
    const Size size{label->width() * backingWidth, label->height() * backingHeight};
    display().newRect(group, {}, size)->setFillColour(engine::black.withAlpha(0.75));
    // The backing can only be sized once the text exists, so it is added later and would cover the
    // text without this.
    label->toFront();
    return group;
}

} // namespace adventure
