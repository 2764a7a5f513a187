/*
 * Runs the life of a menu page or popup: show builds it once and makes it visible, update drives
 * it each frame, and hide undoes what show set up. Pointer input goes to the widgets through
 * offer, and the result decides the focus, the highlight and the cursor. _focus and _captor are
 * plain pointers into _elements, so forget must clear them before an element goes. Widgets may add
 * or remove others while they are being called, so such loops run over a copy of the list.
 */
#include "zarn/frontend/screen.h"

#include "engine/display/display.h"
#include "engine/system/system.h"
#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/build.h"
#include "zarn/core/core.h"
#include "zarn/core/display_modes.h"
#include "zarn/frontend/elements/label.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/language/language.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/palette.h"

#include <fmt/core.h>

#include <algorithm>

namespace adventure::menu {
namespace {

constexpr Duration refocusDelay = 250ms;
constexpr double versionFontSize = 6;
constexpr double versionMargin = 5;

/// Following a social link mutes the game until the player comes back to it.
void restoreSound() {
    if (!Pondrel::settings().isOn("audioMuted")) zarn->audio().unmute();
}

void showCursorInterest(bool isOverSomething) {
    auto& cursor = Pondrel::cursor();
    cursor.setState(Pondrel::Cursor::defaultState);
    if (!isOverSomething || !Pondrel::settings().isOn("cursorHighlightOnInterest")) {
        cursor.unhighlight();
    } else if (!cursor.isHighlighted()) {
        // Called only when the highlight is off, so that moving over a widget doesn't start it
        // again with every pointer record.
        cursor.highlight();
    }
}

} // namespace

Screen::Screen(std::string name) : _name(std::move(name)), _visual(display().newGroup()) {
    _visual->isVisible = false;
}

Screen::~Screen() = default;

void Screen::addVersionLabel(double right) {
    const Language& language = zarn->language();
    newElement<Label>(
        {.text = fmt::format("{}{} - {}{} [{}]", language.translate("|v|"),
                             zarn->build().versionNumber(), language.translate("|b|"),
                             zarn->build().buildNumber(), platform().system().engineBuild()),
         .type = Type{typeOf("screenText").font, versionFontSize}.accessible(0.85),
         .position = {right - versionMargin, display().screen().safeArea().yMax - versionMargin},
         .align = engine::Align::Right,
         .colour = palette::mist});
}

// The build comes first, as onShow may use the widgets it makes. The pointer is dropped at the
// end, so a press begun before the screen appeared cannot count here.
void Screen::show(const PopupArguments& arguments) {
    if (!std::exchange(_isBuilt, true)) build();
    _isShown = true;
    _visual->isVisible = true;
    applyModeFilter();
    zarn->events().listen(_visual->owner(), [this](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::RefreshModeFilter) applyModeFilter();
    });
    onShow(arguments);
    restoreSound();
    dropPointer();
}

// Tests _isShown and not visibility, because a popup such as NewLocation may hide its own group
// early and must still be cleaned up. A second call does nothing. Timers are cancelled before
// onHide, so none can fire on what onHide releases.
void Screen::hide() {
    if (!std::exchange(_isShown, false)) return;
    dropPointer();
    _whileShown.cancelAll();
    zarn->events().stopListening(_visual->owner());
    _visual->isVisible = false;
    onHide();
}

/// The retro mode is left to the backdrop, or nobody could read how to turn it off again.
void Screen::applyModeFilter() {
    const auto filter = interfaceModeFilter();
    _visual->modeEffect = filter && filter->name != "pixelate" ? filter : std::nullopt;
}

// Gives the focus back after a popup, by default to the first selectable element. Both conditions
// are tested again after the delay, since the pointer may have found a widget or another popup may
// have opened by then.
void Screen::onPopupClose() {
    if (!isVisible() || _focus) return;
    platform().timers().performWithDelay(_whileShown, refocusDelay, [this] {
        if (_focus || zarn->frontend().getCurrentPopup()) return;
        setFocus(selectableAt(_manualIndex.value_or(1)));
    });
}

bool Screen::input(const PointerInput& input) {
    // A click's last record comes a frame after its release, often to a screen that it opened.
    if (input.phase == ButtonState::Released) return false;
    if (input.isPress()) restoreSound();
    const bool isTaken = offer(input);
    if (!isTaken) setFocus(nullptr);
    // Comes after offer, so that a captured element still receives the release that ends its drag.
    if (input.isRelease()) dropPointer();
    // A widget may have hidden this screen in the meantime, and the cursor is then no longer its
    // concern.
    if (isVisible()) showCursorInterest(_focus != nullptr);
    return isTaken;
}

bool Screen::offer(const PointerInput& input) {
    if (_captor) return _captor->input(input);
    // The shared pointers in the copy keep every element alive until the loop ends. Asking stops
    // at the first one that takes the input.
    return std::ranges::any_of(std::vector(_elements), [&](const auto& element) {
        return element->isVisible() && element->input(input);
    });
}

void Screen::update(double dt) {
    if (!isVisible()) return;
    // Repeated every frame, so a HUD shown by other code disappears again while this screen is up.
    if (!keepHudVisible) zarn->hud().hide();
    for (const auto& element : std::vector(_elements)) element->update(dt);
    onUpdate();
}

// The focus is cleared directly and not with setFocus, which would call the element to remove its
// highlight. An element that isn't in the list is ignored.
void Screen::forget(const Element& element) {
    if (_focus == &element) _focus = nullptr;
    if (_captor == &element) _captor = nullptr;
    const auto found = std::ranges::find(_elements, &element, &std::shared_ptr<Element>::get);
    if (found == _elements.end()) return;
    platform().retire(*found);
    _elements.erase(found);
}

std::vector<Element*> Screen::getSelectableElements() const {
    std::vector<Element*> selectable;
    for (const auto& element : _elements) {
        if (element->isSelectable() && element->isVisible()) selectable.push_back(element.get());
    }
    return selectable;
}

// Counts only visible, selectable elements. With three of them, 3 gives the last, while 0 and 4
// give null.
Element* Screen::selectableAt(int tabIndex) const {
    const auto selectable = getSelectableElements();
    if (tabIndex < 1 || tabIndex > std::ssize(selectable)) return nullptr;
    return selectable[static_cast<std::size_t>(tabIndex - 1)];
}

// Looked up at each call, as the same index can mean another element once one is shown or hidden.
Element* Screen::getManuallySelectedElement() const {
    return _manualIndex ? selectableAt(*_manualIndex) : nullptr;
}

void Screen::setFocus(Element* element) {
    Element* previous = std::exchange(_focus, element);
    // Setting the same element again must not switch its highlight off and on.
    if (previous == element) return;
    if (previous) previous->setHighlighted(false);
    if (element) element->setHighlighted(true);
}

void Screen::dropPointer() {
    _captor = nullptr;
    setFocus(nullptr);
    for (const auto& element : std::vector(_elements)) element->cancelPress();
}

} // namespace adventure::menu
