/*
 * Builds the console's display objects and turns text field events into an echoed line or a
 * submitted command. The whole panel hangs on one group, so sliding moves only that group's `y`
 * between `-_height` and 0. The real field stays out of sight and holds the keyboard focus, while
 * two text objects show the current input and the history. Submitting hands the line to the
 * callback given at construction, after which the panel may no longer exist.
 */
#include "zarn/libs/terminal/terminal_panel.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel {
namespace {

constexpr engine::Duration slideTime = 250ms;
constexpr double panelAlpha = 0.75;
constexpr double historyAlpha = 0.5;
constexpr double textShareOfWidth = 0.95;

// "tab" needs its own case because the key's name differs from its character. A one-character name
// such as "t" stands for itself, and longer names give nothing.
std::optional<char> characterTypedBy(const std::string& key) {
    if (key == "tab") return '\t';
    return key.size() == 1 ? std::optional(key.front()) : std::nullopt;
}

engine::Tween slideTo(double y, engine::Callback done) {
    return {.time = slideTime,
            .easing = engine::Easing::OutQuad,
            .y = y,
            .onComplete = std::move(done)};
}

} // namespace

TerminalPanel::TerminalPanel(const Terminal::Params& params, Submit onSubmit)
    : _onSubmit(std::move(onSubmit)), _toggleCharacter(characterTypedBy(params.toggleKey)),
      _height(display().screen().contentHeight() * params.size), _visual(display().newGroup()) {
    const engine::Size screen = display().screen().contentSize();
    _visual->x = screen.width / 2;

    const auto back = display().newRect(_visual, {0, _height / 2}, {screen.width, _height});
    back->setFillColour(engine::black.withAlpha(panelAlpha));
    back->touch.listen(_owner, [this](const engine::TouchEvent&) { takeFocus(); });

    // The field lies off the screen; what is typed into it shows on the echo line.
    _entry =
        display().newTextField(_visual, {0, screen.height * 2}, {screen.width, params.textSize});
    _entry->userInput.listen(_owner, [this](const auto& event) { onUserInput(event); });

    _echo = newLine(screen.width * textShareOfWidth, params.textSize);
    _echo->y = _height;
    _history = newLine(screen.width * textShareOfWidth, params.textSize);
    // The history ends where the echo line begins. The text size is the least gap, so an echo line
    // of lower height while empty does not let them overlap: at a height of 200, an echo of 0 and
    // a size of 10, it ends at 190.
    _history->y = _height - std::max(_echo->height(), params.textSize);
    _history->alpha = historyAlpha;

    // Gives the field focus early in a slide, well before the `done` callback of `slideIn` does so
    // again.
    platform().timers().performWithDelay(_owner, 1ms, [this] { takeFocus(); });
}

engine::Handle<engine::Text> TerminalPanel::newLine(double width, double textSize) {
    const auto text = display().newText(_visual, {.fontSize = textSize, .width = width});
    // Anchored at the bottom edge, so added lines grow upwards from `y`.
    text->anchorY = 1;
    return text;
}

void TerminalPanel::slideIn(engine::Callback done) {
    _visual->y = -_height;
    platform().transitions().to(_owner, _visual, slideTo(0, std::move(done)));
}

void TerminalPanel::slideOut(engine::Callback done) {
    platform().transitions().to(_owner, _visual, slideTo(-_height, std::move(done)));
}

bool TerminalPanel::isSliding() const {
    return platform().transitions().isRunning(engine::Handle<engine::DisplayObject>(_visual));
}

void TerminalPanel::takeFocus() {
    display().setKeyboardFocus(_entry);
}

void TerminalPanel::dropFocus() {
    // Checked first so that focus held by another field is left alone.
    if (display().keyboardFocus() == _entry) display().setKeyboardFocus({});
}

void TerminalPanel::showHistory(const std::deque<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += '\n' + line;
    _history->setText(std::move(text));
}

void TerminalPanel::onUserInput(const engine::TextEntryEvent& event) {
    std::string line = event.text;
    // Strips the toggle key's character wherever it occurs, so pressing that key to close the
    // console leaves no trace in the line.
    if (_toggleCharacter) std::erase(line, *_toggleCharacter);
    if (event.phase != engine::TextEntryEvent::Phase::Submitted) {
        _echo->setText(line);
        return;
    }
    // Both texts are cleared before submitting, since no member may be touched once the callback
    // has run.
    _entry->setText({});
    _echo->setText({});
    // A copy, as the command may close the console and take this panel with it.
    const Submit submit = _onSubmit;
    submit(line);
}

} // namespace Pondrel
