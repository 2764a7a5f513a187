/*
 * Draws a rounded box with a text entry over it and turns the entry's events into state. select()
 * and deselect() only move the keyboard focus; the Began and Ended events that reach onEntry()
 * then call setSelected(), which recolours the box, lifts the display where needed and switches
 * the game's own keyboard handling.
 */
#include "zarn/frontend/elements/text_field.h"

#include "engine/display/display.h"
#include "engine/text/utf8.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/frontend/style.h"
#include "zarn/input/input.h"
#include "zarn/libs/device/device.h"
#include "zarn/palette.h"

namespace adventure::menu {
namespace {

// A field 20 high starts from type of size 12, which accessible() may still change.
constexpr double fontSizePerHeight = 0.6;
/// How far everything moves up so that an on-screen keyboard does not cover the field.
constexpr double keyboardLift = 130;

/// Android makes room for its keyboard by itself.
bool mustMakeRoomForKeyboard() {
    const auto& device = Pondrel::device();
    return !device.isDesktop() && !device.isWeb() && !device.isAndroid();
}

} // namespace

TextField::TextField(Screen& screen, Params params) : Element(screen), _params(std::move(params)) {
    group()->setPosition(_params.position);
    _box = display().newRoundedRect(group(), {}, _params.size, palette::cornerRadius / 2);
    _box->setFillColour(palette::deep);
    _box->strokeWidth = palette::rimWidth;
    _box->strokeColour = palette::steel;

    const Type type =
        Type{typeOf("screenText").font, _params.size.height * fontSizePerHeight}.accessible();
    _entry = display().newTextField(group(), {}, _params.size);
    _entry->setHasBackground(false);
    _entry->setFont(zarn->fonts().get(type.font), type.size);
    _entry->setTextColour(palette::cream);
    _entry->setAlign(_params.align);
    _entry->userInput.listen(_entry->owner(), [this](const auto& event) { onEntry(event); });
}

void TextField::select() {
    display().setKeyboardFocus(_entry);
}

void TextField::deselect() {
    // Without the check, a field that is not selected would take the focus from whatever else has
    // it.
    if (_isSelected) display().setKeyboardFocus({});
}

bool TextField::input(const PointerInput& input) {
    if (input.isPress() && bounds().contains(input.position)) select();
    return false;
}

void TextField::onEntry(const engine::TextEntryEvent& event) {
    using enum engine::TextEntryEvent::Phase;
    switch (event.phase) {
    case Began: return setSelected(true);
    case Ended: return setSelected(false);
    case Editing:
        if (const auto limit = _params.maxCharacters) {
            // Cut after decoding, so that a character of several bytes is never split.
            _entry->setText(engine::encodeUtf8(engine::decodeUtf8(event.text).substr(0, *limit)));
        }
        return;
    case Submitted:
        // The focus goes first, since onSubmit may hide the popup that this field is in.
        deselect();
        if (_params.onSubmit) _params.onSubmit();
        return;
    }
}

void TextField::setSelected(bool isSelected) {
    _isSelected = isSelected;
    _box->strokeColour = isSelected ? palette::sea : palette::steel;
    // Set outright rather than added to, so repeated events cannot push the display further up.
    if (mustMakeRoomForKeyboard()) display().root()->y = isSelected ? -keyboardLift : 0;

    Input& input = zarn->input();
    if (isSelected) {
        // Remembered so that deselecting leaves the keyboard off if something else had already
        // disabled it.
        _wasKeyboardDisabled = input.isKeyboardDisabled();
        input.disableKeyboard();
    } else if (!_wasKeyboardDisabled) {
        input.enableKeyboard();
    }
}

} // namespace adventure::menu
