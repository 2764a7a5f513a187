#pragma once

#include "engine/display/text.h"
#include "zarn/frontend/element.h"
#include "zarn/frontend/style.h"
#include "zarn/palette.h"

namespace adventure::menu {

struct LabelParams {
    /// Translated when it is between bars.
    std::string text{};
    Type type{};
    /// Of the middle of its left edge, its centre or the middle of its right edge, as `align` says.
    Point position{};
    engine::Align align = engine::Align::Left;
    /// Lines wrap at this width.
    std::optional<double> width{};
    Rgba colour = palette::cream;
};

/// A text that is a part of a widget or of a row, and not an element of its own.
Handle<engine::Text> newText(const Handle<engine::Group>& parent, const LabelParams& params);

class Label : public Element {
public:
    using Params = LabelParams;

    Label(Screen& screen, const Params& params) : Element(screen, {}, {}, newText({}, params)) {}

    /// The text is shown as it is, untranslated.
    void setText(std::string text) { getVisual().as<engine::Text>()->setText(std::move(text)); }
};

} // namespace adventure::menu
