/*
 * Runs a line of text entry, where the label shows the text, the input takes the typing and
 * listeners hear reports. `setFocus` starts listening to the input, whose events reach
 * `userInput`; edits go on to `setText`, and the end of the typing to `submit`, which gives up the
 * focus.
 */
#include "zarn/props/text_field.h"

#include "zarn/core/core.h"
#include "zarn/input/input.h"
#include "zarn/props/visuals/factories.h"

#include <algorithm>

namespace adventure {

namespace {

using Phase = TextField::Report::Phase;

bool beginsCharacter(char utf8Byte) {
    // In UTF-8 the later bytes of a character have 10 as their top bits. "é" is C3 A9: C3 begins a
    // character and A9 does not, so it counts as one.
    return (utf8Byte & 0xC0) != 0x80;
}

std::string withoutOverflow(std::string text, std::optional<std::size_t> maxCharacters) {
    const std::size_t length = std::ranges::count_if(text, beginsCharacter);
    if (maxCharacters && length >= *maxCharacters && !text.empty()) {
        // The search starts at the second byte, so the first character goes with all its bytes:
        // "éa" loses two and leaves "a".
        text.erase(text.begin(), std::find_if(text.begin() + 1, text.end(), beginsCharacter));
    }
    return text;
}

} // namespace

Handle<engine::DisplayObject> TextField::initVisual(VisualRecord& record) {
    engine::json::read(record.json, "maxCharacters", _maxCharacters);
    _field = visuals::newTextField(record, *getStage());
    return _field.group;
}

void TextField::setText(std::string text) {
    text = withoutOverflow(std::move(text), _maxCharacters);
    _field.label->setText(text);
    _field.input->setText(text);
    report({.phase = Phase::Editing, .text = text});
}

void TextField::appendText(const std::string& more) {
    const std::string oldText = getText();
    setText(oldText + more);
    // `setText` may have dropped the first character, so `text` need not equal `oldText` followed
    // by `newCharacters`.
    report({.phase = Phase::Editing, .text = getText(), .newCharacters = more, .oldText = oldText});
}

void TextField::submit() {
    // Listeners hear Submitted first, then Ended from `clearFocus`.
    report({.phase = Phase::Submitted});
    clearFocus();
}

void TextField::setTextColor(Rgba colour) {
    _field.box->strokeColour = colour;
    _field.label->setFillColour(colour);
}

void TextField::setFocus() {
    if (isRemoved()) return;
    // Taking the focus back from this same field must not read as the end of the typing.
    _field.input->userInput.stopListening(owner());
    display().setKeyboardFocus({});
    report({.phase = Phase::Began});
    // A listener may have removed the prop on hearing Began, and the game's keyboard must not then
    // be disabled for it.
    if (isRemoved()) return;
    zarn->input().disableKeyboard();
    _field.input->userInput.listen(owner(), [this](const auto& event) { userInput(event); });
    display().setKeyboardFocus(_field.input);
}

void TextField::clearFocus() {
    if (isRemoved()) return;
    // Stops before the focus is dropped, so that an Ended event from the input cannot come back
    // through `userInput` and submit again.
    _field.input->userInput.stopListening(owner());
    report({.phase = Phase::Ended});
    zarn->input().enableKeyboard();
    display().setKeyboardFocus({});
}

void TextField::addListener(Listener listener) {
    if (listener) _listeners.push_back(std::move(listener));
}

void TextField::onDestroy() {
    clearFocus();
    _field.input.reset();
}

void TextField::userInput(const engine::TextEntryEvent& event) {
    switch (event.phase) {
    case Phase::Began: return report({.phase = Phase::Began});
    case Phase::Editing: return setText(withoutOverflow(event.text, _maxCharacters));
    case Phase::Submitted:
    case Phase::Ended: return submit();
    }
}

void TextField::report(const Report& report) {
    // A copy, as a listener may add another.
    for (const Listener& listener : std::vector(_listeners)) {
        // Asked before each call, as one listener may remove the prop and the rest then hear
        // nothing.
        if (!isRemoved()) listener(report);
    }
}

} // namespace adventure
