/*
 * Turns the prop under the pointer and the selected items into one line of text, and keeps the
 * cursor in step with it. The pointer's position is noted first; a refresh then composes the
 * phrase, sets the cursor, and keeps, builds, delays or removes the label. The text on screen and
 * the text waiting on the timer are held apart, so a refresh that finds the same phrase neither
 * rebuilds the label nor restarts the wait.
 */
#include "zarn/inventory/action_phrase.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/language/language.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/text_band.h"
#include "zarn/palette.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/theatre/theatre.h"
#include "zarn/verbs.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::cursor;
using Pondrel::device;
using Pondrel::settings;

constexpr double defaultFontSize = 16;
/// Between the label and whatever it stands on.
constexpr double labelGap = 4;

std::string translated(const std::string& name) {
    return zarn->language().translate(name);
}

std::string_view verbOf(const Prop& prop) {
    return prop.getVerb().empty() ? Verbs::defaultVerb : prop.getVerb();
}

// Silences the phrase and also holds back the interact cursor in setCursor, even with an item
// selected.
bool isStageCovered() {
    return zarn->frontend().isOpen() || zarn->hints().isOpen() || zarn->locations().isOpen() ||
           zarn->photoAlbum().isOpen() || zarn->photoAlbum().hasCanvas() ||
           zarn->flyers().countFlyers() > 0 || zarn->hud().inputOverButton();
}

// An absent or idle cursor counts against the phrase on every device but mobile.
bool isPhraseUnwanted() {
    const bool isCursorAway = !cursor().isEnabled() || cursor().isIdle() || !cursor().isVisible();
    return isStageCovered() || zarn->theatre().isChangingStage() ||
           (!device().isMobile() && isCursorAway) || settings().isOn("debugTrailerModeEnabled");
}

} // namespace

// The bar wins over the stage behind it: with the pointer there, the theatre is not asked for a
// prop at that point.
void ActionPhrase::pointAt(Point point) {
    _isPointerOnBar = _bar.backBounds().contains(point);
    if (_isPointerOnBar) return zarn->theatre().clearPrimaryProp();
    Prop* prop = zarn->theatre().getPrimaryProp(point);
    _prop = prop ? prop->handle() : Handle<Prop>();
}

void ActionPhrase::clearProp() {
    _prop = {};
    refresh();
}

void ActionPhrase::refresh() {
    // Returns before setCursor, so the cursor keeps its last state while input is disabled.
    if (zarn->input().isDisabled()) return removeLabel();
    // On mobile the theatre's current choice replaces whatever pointAt noted.
    if (device().isMobile()) {
        Prop* prop = zarn->theatre().getPrimaryProp();
        _prop = prop ? prop->handle() : Handle<Prop>();
    }

    const std::string phrase = isPhraseUnwanted() ? "" : compose();
    // Comes before the test for an empty phrase, so that the cursor also falls back when there is
    // nothing to say.
    setCursor(!phrase.empty());
    if (phrase.empty()) return removeLabel();
    if (phrase == _text) {
        // The pointer has come back to what the label already says, so another phrase still
        // waiting must not replace it.
        forgetPending();
    } else if (device().isDesktop() || _selection.primary()) {
        createLabel(phrase);
    } else if (std::exchange(_pending, phrase) != phrase) {
        // The condition above has already stored the phrase in _pending, so later refreshes with
        // the same phrase leave this timer running instead of starting another.
        Pondrel::timer().performWithDelay(
            _delay, settings().duration("inventoryActionPhraseDelay", 500ms),
            [this, phrase] { createLabel(phrase); }, 1, "showActionPhrase");
    }
    // Needed even when the text is unchanged, since the bar may have moved or the back button come
    // or gone.
    placeLabel();
}

const Prop* ActionPhrase::namedProp() const {
    return _prop && !_prop->isScenery() && !_prop->getName().empty() ? &*_prop : nullptr;
}

std::string ActionPhrase::compose() const {
    // A nameless prop silences even a selected item, whereas named scenery leaves the item's own
    // phrase standing.
    if (_prop && _prop->getName().empty()) return {};
    const Item* item = _selection.primary() ? _selection.primary() : _selection.secondary();
    const bool isTerse = settings().isOn("inventoryHideActionPhrase");
    if (device().isMobile() && item) {
        if (isTerse && (_selection.isDragged() || !_bar.isOpen())) return {};
        if (!_selection.isDragged()) return translated(item->name);
    }
    // The item may still be named here, but the prop is not mentioned.
    if (isTerse || (_prop && _prop->property("hiddenFromActionPhrase"))) {
        return item ? translated(item->name) : "";
    }

    std::string phrase = item ? composeForItem(*item) : "";
    const Prop* prop = namedProp();
    // An item that can't be used on props gives no phrase while the bar is open, and the prop is
    // then described as if nothing were selected.
    if (!phrase.empty() || !prop) return phrase;
    return zarn->verbs().phrase(verbOf(*prop), {translated(prop->getName())});
}

std::string ActionPhrase::composeForItem(const Item& item) const {
    const Verbs& verbs = zarn->verbs();
    std::string name = translated(item.name);
    // A second item takes precedence over any prop: dragging one onto the other reads as a
    // combination, otherwise the second is simply named.
    if (const Item* other = _selection.secondary()) {
        if (!_selection.isDragged()) return translated(other->name);
        return verbs.phrase("combine", {name, translated(other->name)});
    }
    if (_bar.isOpen() && _isPointerOnBar) return name;
    if (_bar.isOpen() && item.cantBeUsedOnProps) return {};
    const Prop* prop = namedProp();
    // Reached with an unusable item only while the bar is closed; the prop is then left out of the
    // phrase.
    if (!prop || item.cantBeUsedOnProps) return verbs.phrase("use", {name});
    return verbs.phrase("useOn", {name, translated(prop->getName())});
}

void ActionPhrase::setCursor(bool hasPhrase) const {
    if (zarn->shouldCursorBeHidden()) return;
    const bool hasItem = (_selection.primary() || _selection.secondary()) && !isStageCovered();
    if (hasItem) {
        cursor().setState("interact");
    } else if (hasPhrase && settings().isOn("cursorContextAware")) {
        // _prop is set here: a phrase without a selected item can only have come from namedProp,
        // and a covered stage gives no phrase.
        cursor().setState(zarn->verbs().getCursor(verbOf(*_prop)));
    } else {
        cursor().setState(Pondrel::Cursor::defaultState);
    }

    // Highlighting wakes the cursor, so doing it every frame would keep it from ever sleeping.
    const bool isOfInterest =
        (hasItem || hasPhrase) && settings().isOn("cursorHighlightOnInterest");
    if (isOfInterest == cursor().isHighlighted()) return;
    isOfInterest ? cursor().highlight() : cursor().unhighlight();
}

void ActionPhrase::createLabel(const std::string& phrase) {
    // An older phrase left on the timer would otherwise replace this label later.
    forgetPending();
    _text = phrase;
    _label = newTextBand(_bar.visual(), phrase,
                         {.font = _catalogue.font,
                          .fontSize = settings().number("inventoryFontSize", defaultFontSize),
                          .maxWidth = _bar.backBounds().width(),
                          .cornerRadius = palette::cornerRadius});
    placeLabel();
}

void ActionPhrase::placeLabel() {
    if (!_label) return;
    const double barY = _bar.visual()->y;
    // Smaller y is higher up, so this takes the bar's edge or the bottom of the safe area,
    // whichever is higher.
    double floor = std::min(barY, display().screen().safeArea().yMax);
    // The HUD's back button stands in the same place.
    if (zarn->theatre().getPreviousStageName()) floor -= settings().number("hudButtonSize");
    const double height = _label->height();
    const double overscan = 2 * height * settings().number("displayOverscanCorrection");
    // The result is relative to the bar, and marks the label's centre. With the bar at 700, the
    // safe area ending at 740, a height of 20, no overscan and no back button, it is 700 - 4 - 10
    // - 700 = -14.
    _label->y = floor - labelGap - height / 2 - overscan - barY;
}

void ActionPhrase::removeLabel() {
    forgetPending();
    _label.reset();
    _text.clear();
}

void ActionPhrase::forgetPending() {
    _delay.cancelAll();
    _pending.clear();
}

} // namespace adventure
