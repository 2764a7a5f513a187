/*
 * Makes the text object that labels, buttons, sliders and list headings share, looking up its font
 * by type.
 */
#include "zarn/frontend/elements/label.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"

namespace adventure::menu {

Handle<engine::Text> newText(const Handle<engine::Group>& parent, const LabelParams& params) {
    using engine::Align;
    const auto text = display().newText(parent, {.text = params.text,
                                                 .position = params.position,
                                                 .font = zarn->fonts().get(params.type.font),
                                                 .fontSize = params.type.size,
                                                 .width = params.width,
                                                 .align = params.align,
                                                 .colour = params.colour});
    // The anchor decides which point of the text lies at the position: 0 its left edge, 0.5 its
    // centre, 1 its right edge. Button counts on 0.5 when it halves the label's width.
    text->anchorX = params.align == Align::Left ? 0 : params.align == Align::Centre ? 0.5 : 1;
    return text;
}

} // namespace adventure::menu
