/*
 * Keeps the options of a text together with a layout made from them. A changed option leads
 * through `change` to `layOut`, which replaces the whole layout, and measuring and painting read
 * the result. While there is no layout, sizes are zero and nothing is drawn. The colour is passed
 * at painting, so a new one needs no new layout.
 */
#include "engine/display/text.h"

#include "engine/display/scene.h"
#include "engine/text/text_layout.h"

namespace engine {

Text::Text(Scene& scene, TextOptions options) : DisplayObject(scene), _options(std::move(options)) {
    layOut();
}

// Setting what is already there keeps the layout, so the screen is not drawn again for it.
template <typename Value>
void Text::change(Value& option, Value value) {
    if (option == value) return;
    option = std::move(value);
    layOut();
}

const std::string& Text::text() const {
    return _options.text;
}
void Text::setText(std::string text) {
    change(_options.text, std::move(text));
}
double Text::fontSize() const {
    return _options.fontSize;
}
void Text::setFontSize(double size) {
    change(_options.fontSize, size);
}
void Text::setFont(std::string font) {
    change(_options.font, std::move(font));
}
void Text::setAlign(Align align) {
    change(_options.align, align);
}
Rgba Text::fillColour() const {
    return _options.colour;
}

double Text::lineHeight() const {
    return _layout ? _layout->lineHeight() : 0;
}

Point Text::caretBefore(std::size_t character) const {
    return _layout ? _layout->caretBefore(character) : Point{};
}

void Text::setSize(Size size) {
    // Both sides are compared with the size from before, as a new width can change the height. If
    // a text 100 by 12 is set to 50 by 12, only the width becomes a limit, and the text may grow
    // taller as it wraps.
    const Size before = this->size();
    if (size.width != before.width) change(_options.width, std::optional(size.width));
    if (size.height != before.height) change(_options.height, std::optional(size.height));
}

Bounds Text::localBounds() const {
    return Bounds::around({}, _layout ? _layout->size() : Size{});
}

void Text::paint(const Canvas& canvas) const {
    if (!_layout) return;
    const Bounds box = localBounds();
    // The box is centred on the local origin, while the layout is drawn from its top-left corner.
    canvas.transformed(Transform::translation({box.xMin, box.yMin}))
        .drawText(_layout, _options.colour);
}

void Text::layOut() {
    if (isRemoved()) return;
    for (auto* limit : {&_options.width, &_options.height}) {
        // An empty limit compares as less than any number, so empty, zero, negative and NaN all
        // end up as no limit.
        if (!(*limit > 0)) limit->reset();
    }
    FontLibrary& fonts = scene()->fonts;
    // If no font is found, the layout from before stays in use.
    if (auto font = fonts.get(_options.font)) {
        _layout = std::make_shared<const TextLayout>(_options, std::move(font), fonts.fallback());
    }
}

} // namespace engine
