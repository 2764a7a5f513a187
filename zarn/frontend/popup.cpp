/*
 * Builds a popup's box from its PopupParams and fits its height to the caption. build() makes the
 * shade, the box, the title, the caption and the buttons from back to front, and layOut() then
 * sets the heights and vertical positions, again whenever setCaption() changes the text. A
 * released button leads to onAnswer(), which hides the popup through Frontend before it tells the
 * callback.
 */
#include "zarn/frontend/popup.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/frontend/elements/button.h"
#include "zarn/frontend/frontend.h"

namespace adventure::menu {
namespace {

using engine::Align;

constexpr double typeScale = 0.75;
/// The bands of the box above and below the caption.
constexpr double titleBand = 38;
constexpr double buttonBand = 42;
constexpr double buttonGap = 8;
/// The dyslexia-friendly font is wide, and a caption is the longest text of a popup.
constexpr double dyslexicCaptionScale = 0.7;

// Without a configured "screenText" the title's type at half its size stands in. A size given by
// the popup replaces either one, and is itself still subject to the accessibility scaling.
Type captionType(std::optional<double> size) {
    Type type = config().fonts.contains("screenText") ? typeOf("screenText")
                                                      : typeOf("screenTitle").scaled(0.5);
    type.size = size.value_or(type.size);
    return type.accessible(dyslexicCaptionScale);
}

} // namespace

Popup::Popup(std::string name, PopupParams params)
    : Screen(std::move(name)), _params(std::move(params)) {}

void Popup::build() {
    const auto& group = getVisual();
    group->setPosition(display().screen().centre());
    if (_params.hasShade) {
        // Tall enough to go on covering the screen when a text field lifts it.
        const Size screen = display().screen().contentSize();
        // Being centred, it reaches half a screen height past the top and bottom edges, so a lift
        // of 130 stays covered on a screen at least 260 high.
        display()
            .newRect(group, {}, {screen.width, 2 * screen.height})
            ->setFillColour(palette::shade);
    }
    _back =
        display().newRoundedRect(group, {}, {_params.width, _params.height}, _params.cornerRadius);
    _back->setFillColour(_params.backColour);
    _back->strokeColour = _params.strokeColour;
    _back->strokeWidth = _params.strokeWidth;

    makeTitle();
    _caption = newText(group, {.text = _params.caption,
                               .type = captionType(_params.captionFontSize),
                               .align = Align::Centre,
                               .width = _params.width * _params.captionWidthScale,
                               .colour = _params.captionColour});

    const int count = static_cast<int>(_params.buttons.size());
    // Counts from 1 because the index is also the button's ID and the answer given to the
    // callback. The row is centred on the box: with a width of 72 and a gap of 8, two buttons
    // stand at -40 and 40, three at -80, 0 and 80. Their height is left to layOut().
    for (int index = 1; index <= count; ++index) {
        _buttons.push_back(&newElement<Button>(
            {.id = std::to_string(index),
             .text = _params.buttons[static_cast<std::size_t>(index - 1)],
             .type = typeOf("button").scaled(typeScale).accessible(),
             .position = {(index - (count + 1) / 2.0) * (_params.buttonWidth + buttonGap), 0},
             .width = _params.buttonWidth,
             .isBoxed = true,
             .listener = onRelease([this, index] { onAnswer(index); })}));
    }
    layOut();
}

void Popup::makeTitle() {
    // With neither a title nor a picture an empty text is made, so that _title exists for
    // layOut().
    if (_params.title.empty() && _params.titleImage) {
        _title =
            display().newImageRect(getVisual(), _params.titleImage->path, _params.titleImage->size);
        return;
    }
    _title = newText(getVisual(), {.text = _params.title,
                                   .type = typeOf("screenTitle").scaled(typeScale).accessible(),
                                   .align = Align::Centre,
                                   .colour = config().primaryColour});
}

void Popup::layOut() {
    // A caption 60 high with no space below needs 38 + 60 + 42 = 140, so a box of 110 grows to
    // 140. The caption goes midway between the two bands, here at -2, whatever the box's height.
    // Without buttons the box keeps its height and the caption its place.
    if (!_buttons.empty()) {
        const double needed =
            titleBand + _caption->height() + _params.spaceBelowCaption + buttonBand;
        _back->setSize({_params.width, std::max(_params.height, needed)});
        _caption->y = (titleBand - buttonBand - _params.spaceBelowCaption) / 2;
    }
    const double bottom = _back->height() / 2;
    // The middle of a text goes 22.8 below the top edge; a picture goes down by half its height,
    // which brings its top edge level with the box's.
    const double titleDepth = _title.as<engine::Text>() ? titleBand * 0.6 : _title->height() / 2;
    _title->y = -bottom + _params.titleOffset + titleDepth;
    for (const Button* button : _buttons) button->getVisual()->y = bottom - buttonBand / 2;
}

// Depends on the height that layOut() gave the box, so it can be used only after Popup::build().
// Parts placed by it do not move when a later setCaption() changes that height.
double Popup::spaceY() const {
    return _back->height() / 2 - buttonBand - _params.spaceBelowCaption / 2;
}

// Only for a popup whose title is a text, not a picture. The title band has a fixed height, so
// nothing is laid out again.
void Popup::setTitle(std::string text) {
    _title.as<engine::Text>()->setText(std::move(text));
}

void Popup::setCaption(std::string text) {
    _caption->setText(std::move(text));
    layOut();
}

void Popup::onAnswer(int index) {
    // The callback may show this popup again, with another.
    const PopupCallback callback = _callback;
    // Hidden before the callback runs; the other way round, this would take down a popup that the
    // callback had just shown.
    zarn->frontend().hidePopup();
    if (callback) callback(index);
}

} // namespace adventure::menu
