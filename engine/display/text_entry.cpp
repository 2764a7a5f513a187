/*
 * Edits UTF-8 text in a clipped box built from three children: a background, a label and a caret
 * mark. Keys come in through `press` and written text through `type`; both change the text through
 * `replace`, which moves the caret and announces the edit. `setText` changes it without an
 * announcement. Every change of text, caret, style or focus ends in `refresh`, which brings the
 * label and the caret mark up to date. The caret counts characters and the text is held in bytes,
 * so the text is decoded wherever the two meet.
 */
#include "engine/display/text_entry.h"

#include "engine/base/diagnostics.h"
#include "engine/display/scene.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

using Phase = TextEntryEvent::Phase;

constexpr double padding = 3;
constexpr double caretWidth = 0.75;
constexpr int blinkTicks = 32;
/// Keeps a huge paste from stalling the program.
constexpr std::size_t mostCharacters = 10'000;

/// Letters, digits and spaces arrive as typed text, and their keys must not also act as short cuts.
bool isWrittenWith(const std::string& keyName) {
    // The cast matters for bytes above 127, which may be negative as `char`, and `std::isalnum` is
    // undefined for those.
    return keyName == "space" ||
           (keyName.size() == 1 && std::isalnum(static_cast<unsigned char>(keyName.front())));
}

} // namespace

TextEntry::TextEntry(Scene& scene, Size size, Lines lines)
    : Group(scene), userInput(&scene.diagnostics), _size(size), _lines(lines),
      _background(std::make_shared<Shape>(scene, size)),
      _label(std::make_shared<Text>(scene, TextOptions{})),
      _caretMark(std::make_shared<Shape>(scene, Size{})) {
    scene.animate(*this);
    // Later children lie on top, so the background has to go in first.
    insert(_background);
    insert(_label);
    insert(_caretMark);
    // With this anchor the label's position is its top-left corner, the point from which
    // `caretBefore` measures.
    _label->setAnchor(0, 0);
    _caretMark->setAnchor(0.5, 0);
    touch.listen(owner(), [this](const TouchEvent& event) {
        // The other phases count as handled too, so they are not offered to what lies behind the
        // box.
        if (event.phase != TouchEvent::Phase::Began) return true;
        moveCaretTo(contentToLocal(event.position) - _label->position());
        this->scene()->setKeyboardFocus(std::static_pointer_cast<TextEntry>(shared_from_this()));
        return true;
    });
    refresh();
}

const std::string& TextEntry::text() const {
    return _text;
}

void TextEntry::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // The number of bytes is never below the number of characters, and `moveCaret` cuts it down,
    // so the caret lands at the end. For "é" 2 becomes 1.
    moveCaret(_text.size());
}

void TextEntry::setFont(std::string font, double size) {
    _label->setFont(std::move(font));
    _label->setFontSize(size);
    refresh();
}

void TextEntry::setAlign(Align align) {
    _align = align;
    refresh();
}

void TextEntry::setTextColour(Rgba colour) {
    _colour = colour;
    refresh();
}

void TextEntry::setHasBackground(bool hasBackground) {
    _background->setFillColour(hasBackground ? white : transparent);
}

void TextEntry::setSize(Size size) {
    _size = size;
    _background->setSize(size);
    refresh();
}

std::optional<Bounds> TextEntry::extent(const Transform& map) const {
    // Painting is clipped to the box, so text that slides out of it adds nothing to the extent.
    return map(localBounds());
}

void TextEntry::paint(const Canvas& canvas) const {
    Group::paint(canvas.clipped(localBounds()));
}

void TextEntry::advance() {
    // The caret shows up to tick 31 after an edit, is hidden from 32 to 63, and so on in turn.
    if (_isFocused) _caretMark->isVisible = ++_ticksSinceEdit / blinkTicks % 2 == 0;
}

void TextEntry::onRemoved() {
    userInput.clear();
    Group::onRemoved();
}

void TextEntry::setFocused(bool isFocused) {
    // Setting the same state again is silent, so `Began` and `Ended` alternate.
    if (isFocused == _isFocused) return;
    _isFocused = isFocused;
    refresh();
    announce(isFocused ? Phase::Began : Phase::Ended);
}

bool TextEntry::press(const std::string& keyName) {
    // The middle of the caret's line, because `moveCaretTo` measures height from the middle of
    // lines.
    const Point caret = _label->caretBefore(_caret) + Point{0, _label->lineHeight() / 2};
    const bool isEnter = keyName == "enter" || keyName == "numPadEnter";
    if (isEnter && _lines == Lines::One) {
        announce(Phase::Submitted);
    } else if (isEnter) {
        type("\n");
    } else if (keyName == "deleteBack") {
        // At the start there is nothing to delete, and the unsigned position would wrap around.
        if (_caret > 0) replace(_caret - 1, 1, {});
    } else if (keyName == "deleteForward") {
        // At the end of the text this removes nothing, and `replace` then returns without an
        // event.
        replace(_caret, 1, {});
    } else if (keyName == "left" || keyName == "right") {
        // Left from 0 stays at 0 without wrapping, and `moveCaret` stops a move past the end.
        moveCaret(keyName == "right" ? _caret + 1 : std::max<std::size_t>(_caret, 1) - 1);
    } else if (keyName == "home" || keyName == "end") {
        moveCaretTo({keyName == "end" ? _label->width() : 0, caret.y});
    } else if ((keyName == "up" || keyName == "down") && _lines == Lines::Many) {
        moveCaretTo(caret + Point{0, _label->lineHeight()} * (keyName == "down" ? 1 : -1));
    } else {
        return isWrittenWith(keyName);
    }
    return true;
}

void TextEntry::type(std::string_view text) {
    std::u32string typed = decodeUtf8(text);
    // Control characters are dropped, and in a box of one line so are line breaks: a pasted "a\nb"
    // becomes "ab".
    std::erase_if(typed, [this](char32_t character) {
        return character < U' ' && !(character == U'\n' && _lines == Lines::Many);
    });
    // Text from `setText` may already be over the limit, so its length is capped before the
    // subtraction, which would otherwise wrap. With 9,998 characters there, a paste of 5 keeps its
    // first 2.
    const std::size_t room = mostCharacters - std::min(decodeUtf8(_text).size(), mostCharacters);
    replace(_caret, 0, typed.substr(0, room));
}

void TextEntry::replace(std::size_t first, std::size_t count, std::u32string_view characters) {
    std::string edited = encodeUtf8(decodeUtf8(_text).replace(first, count, characters));
    if (edited == _text) return;
    // The new text must be in place first, as `moveCaret` limits the caret to its length.
    _text = std::move(edited);
    moveCaret(first + characters.size());
    announce(Phase::Editing);
}

void TextEntry::moveCaret(std::size_t character) {
    _caret = std::min(character, decodeUtf8(_text).size());
    refresh();
}

void TextEntry::moveCaretTo(Point inLabel) {
    // Pairs compare their first part first, so the nearest line wins, and only within it the
    // nearest place across.
    const auto distance = [&](std::size_t character) {
        const Point away = _label->caretBefore(character) - inLabel;
        return std::pair(std::abs(away.y + _label->lineHeight() / 2), std::abs(away.x));
    };
    std::size_t nearest = 0;
    for (std::size_t i = decodeUtf8(_text).size(); i > 0; --i) {
        if (distance(i) < distance(nearest)) nearest = i;
    }
    moveCaret(nearest);
}

void TextEntry::announce(Phase phase) {
    userInput.emit({phase, _text});
}

void TextEntry::refresh() {
    const Size room{_size.width - 2 * padding, _size.height - 2 * padding};
    _label->setText(_text);
    _label->setFillColour(_colour);
    _label->setAlign(_align);
    // Passing the label's own height back leaves that side without a limit. Only the width is set,
    // so the text wraps but is not cut off.
    if (_lines == Lines::Many) _label->setSize({room.width, _label->height()});

    // The text slides out of the box as far as it must for the caret to stay in it.
    const Point caret = _label->caretBefore(_caret);
    const double lineHeight = _label->lineHeight();
    const double spare = std::max(room.width - _label->width(), 0.0);
    const double indent = _align == Align::Left ? 0 : _align == Align::Centre ? spare / 2 : spare;
    // In a box 100 wide the room is 94. With left alignment and the caret at 120, x is -47 +
    // min(0, 94 - 120) = -73, which puts the caret at 47, the right edge of the room.
    _label->x = -room.width / 2 + std::min(indent, room.width - caret.x);
    // A single line is centred. Several lines start at the top and move up only when the caret's
    // line would pass the lower edge: with a room 54 high, a caret at 60 and lines of 15, by 21.
    _label->y = _lines == Lines::One
                    ? -lineHeight / 2
                    : -room.height / 2 + std::min(room.height - caret.y - lineHeight, 0.0);

    _caretMark->setSize({caretWidth, lineHeight});
    _caretMark->setPosition(_label->position() + caret);
    _caretMark->setFillColour(_colour);
    _caretMark->isVisible = _isFocused;
    // Starts the blinking again, so the caret stays visible while someone types or moves it.
    _ticksSinceEdit = 0;
}

} // namespace engine
