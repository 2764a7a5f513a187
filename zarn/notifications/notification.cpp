/*
 * Runs one card through its states, from Waiting to Shown to Clearing, without ever going back.
 * Events reach it through onZarn, which matches them against the record and calls show or clear;
 * clicks arrive through input. Showing pushes the cards already visible down and marks the id as
 * shown in the slot's flags. Clearing marks it as cleared, slides the card off to the right and at
 * the end has the layer remove it. Vertical moves are reckoned from the resting place, not from
 * where the card happens to be in mid-slide.
 */
#include "zarn/notifications/notification.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/lists.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/notifications/card_face.h"
#include "zarn/notifications/notifications.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

using Kind = ZarnEvent::Kind;
using Ids = std::set<std::string>;
using Pondrel::Utilities::tableContains;

/// In heights of the card: high enough to leave the buttons of a popped-out photo clear.
constexpr double topPlace = 0.65;
constexpr double stackGap = 10;
constexpr double fadedAlpha = 0.01;
constexpr double clearVolume = 0.25;

// A flag that was never set counts as an empty set.
bool isMarked(const Flag<Ids>& flag, const std::string& id) {
    return zarn->flags().get(flag).value_or(Ids{}).contains(id);
}

// The flag holds the whole set, so it is read, extended and written back; the ids already there
// have to be kept.
void mark(const Flag<Ids>& flag, const std::string& id) {
    Ids ids = zarn->flags().get(flag).value_or(Ids{});
    ids.insert(id);
    zarn->flags().set(flag, ids);
}

std::string without(std::string_view text, std::string_view part) {
    return Pondrel::Utilities::replaceSpecialCharactersInString(text, part, "").text;
}

/// A reference's stage is a real one, or the first word of a flag such as "game-showTutorial".
bool matches(const FlagReference& reference, const ZarnEvent& flagSet) {
    // For a reference to "showTutorial" in stage "game", the flag "game-showTutorial" contains the
    // scope "game-", and cutting that out leaves the name. For a real stage,
    // "game-stages-attic-lit" is first cut to "attic-lit", which matches stage "attic" and name
    // "lit". The stage may also come from the event's own field, with the flag's id then being the
    // bare name.
    constexpr std::string_view stagePrefix = "game-stages-";
    // A reference without a stage matches nothing. The event's value is read without a check, so
    // this is for FlagSet events that carry one.
    if (reference.stage.empty() || *flagSet.value != reference.value) return false;
    const std::string key = without(flagSet.id, stagePrefix);
    const std::string scope = reference.stage + "-";
    const bool isInScope = key.find(scope) != std::string::npos ||
                           without(flagSet.stage, stagePrefix) == reference.stage;
    return isInScope && without(key, scope) == reference.name;
}

} // namespace

// The group stays empty until show draws into it. A delayed card still goes through canShow when
// its time comes, so the delay does not override the card's conditions.
Notification::Notification(Notifications& layer, const Handle<engine::Group>& parent,
                           CardRecord record)
    : _layer(layer), _record(std::move(record)), _visual(display().newGroup(parent)) {
    if (_record.showAfterDelay) {
        platform().timers().performWithDelay(_owner, *_record.showAfterDelay, [this] { show(); });
    }
}

bool Notification::isAllowedBySettings() const {
    return !_record.isTutorial || Pondrel::settings().isOn("tutorialEnabled");
}

bool Notification::canShow() const {
    // Either mark is enough to keep the card away. Both live in flags rather than in this object,
    // so they still hold after the layer has rebuilt its cards.
    if (!isAllowedBySettings() || isMarked(Notifications::clearedCards, getID()) ||
        isMarked(Notifications::shownCards, getID())) {
        return false;
    }
    const Stage* stage = zarn->theatre().getCurrentStage();
    if (stage && _record.onlyInStage) return tableContains(*_record.onlyInStage, stage->getName());

    const auto wasPickedUp = [](const auto& id) {
        return zarn->inventory().hasItemBeenPickedUp(id);
    };
    // A card that a pickup would clear has nothing left to say once the item has been taken.
    if (std::ranges::any_of(_record.clearOnPickup, wasPickedUp)) return false;
    return !(_record.showOnFirstPhoto && zarn->flags().isSet(Camera::firstPhotoTaken));
}

void Notification::show(bool force) {
    if (_state != State::Waiting || !(force || canShow())) return;
    // This has to come before the state changes: nudge skips cards that are not Shown, so the
    // newcomer does not push itself down.
    _layer.nudgeDown();
    draw();
    // The height is known only after drawing. A card 40 high gets its centre 26 below the top of
    // the safe area, so its top edge lies 6 below it.
    _restY = display().screen().safeArea().yMin + topPlace * _visual->height();
    _visual->setPosition({display().screen().centre().x, _restY});
    _state = State::Shown;
    mark(Notifications::shownCards, getID());

    const auto chime = [this] {
        if (_layer.isVisible()) zarn->audio().play("notifications-show");
    };
    // The tween runs from the values given here to those the card has now, which is why its
    // position is set first. The chime waits for the end of the slide, and is skipped if the layer
    // is hidden by then.
    platform().transitions().from(
        _owner, _visual, slide({.y = -_visual->width(), .alpha = fadedAlpha, .onComplete = chime}));
}

void Notification::clear() {
    if (!isVisible()) return;
    // The state changes at the start of the slide, so a second click or event does nothing, and
    // the card no longer counts for nudges or for the layer's bottom edge.
    _state = State::Clearing;
    // A nudge still running would go on moving the card vertically while it leaves.
    platform().transitions().cancel(_nudge);
    mark(Notifications::clearedCards, getID());
    platform().transitions().to(_owner, _visual,
                                slide({.x = display().screen().contentWidth() + _visual->width(),
                                       .alpha = fadedAlpha,
                                       .onComplete = [this] { _layer.remove(getID()); }}));
    zarn->audio().play("notifications-clear", {.volume = clearVolume});
}

// A nudge while another runs goes on from where that one was heading. Were it ignored, two cards
// shown within one slide would come to rest on top of each other.
void Notification::nudge(double direction) {
    if (!isVisible()) return;
    // The step is this card's own height plus the gap. With cards 40 high, a centre at 26 moves to
    // 76, leaving 10 clear below the newcomer.
    _restY += direction * (_visual->height() + stackGap);
    platform().transitions().cancel(_nudge);
    _nudge = platform().transitions().to(_owner, _visual, slide({.y = _restY}));
}

// Gives every movement of the card the same time and easing; callers fill in only the targets.
engine::Tween Notification::slide(engine::Tween tween) const {
    tween.time = _layer.clearSpeed();
    tween.easing = engine::Easing::InOutQuad;
    return tween;
}

void Notification::draw() {
    // drawCardFace adds to whatever is in the group, so a redraw has to empty it. The group itself
    // stays, and with it the card's position and running slides.
    _visual->removeChildren();
    drawCardFace(_visual, _record.text, _layer.font());
}

void Notification::onZarn(const ZarnEvent& event) {
    // Clearing comes first so that an event in both sets cannot show the card and dismiss it at
    // once. A waiting card ignores the clear and is then shown; a shown one is cleared, and the
    // show that follows finds it no longer waiting.
    if (_record.clearOn.contains(event.kind)) clear();
    if (_record.showOn.contains(event.kind)) show();

    if (event.kind == Kind::InventoryPickup) {
        if (tableContains(_record.clearOnPickup, event.id)) clear();
        if (tableContains(_record.showOnPickup, event.id)) show();
    } else if (event.kind == Kind::PhotoTaken) {
        // The force skips canShow, which refuses such a card once firstPhotoTaken is set. If the
        // settings forbid tutorials the force is false, and canShow then refuses the card for that
        // same reason.
        if (_record.showOnFirstPhoto && event.isFirstPhoto) show(/*force=*/isAllowedBySettings());
    } else if (event.kind == Kind::StageLoaded) {
        onStageLoaded(event.stage);
    } else if (event.kind == Kind::FlagSet) {
        onFlagSet(event);
    } else if (event.kind == Kind::RefreshModeFilter && isVisible()) {
        draw();
    }
}

void Notification::onStageLoaded(const std::string& stage) {
    if (tableContains(_record.showOnStage, stage)) show();
    if (tableContains(_record.clearOnStage, stage)) clear();
    // This affects only a card on screen. One still waiting stays in the queue and can be shown
    // later in a stage that is listed.
    if (_record.onlyInStage && !tableContains(*_record.onlyInStage, stage)) clear();
}

void Notification::onFlagSet(const ZarnEvent& event) {
    // An event that names no slot counts for whichever slot is current.
    if (!event.slot.empty() && event.slot != Slot(zarn->getCurrentSlotIndex()).name) return;
    if (_record.showOnFlag) {
        if (matches(*_record.showOnFlag, event)) show();
    } else if (_record.clearOnFlag && matches(*_record.clearOnFlag, event)) {
        clear();
    }
}

std::optional<double> Notification::restingBottom() const {
    if (!isVisible()) return std::nullopt;
    // Uses the place the card is heading for, so the answer does not waver during a slide: a
    // centre at 26 and a height of 40 give 46.
    return _restY + _visual->height() / 2;
}

bool Notification::pointInBounds(Point point) const {
    // Unlike restingBottom, this follows the card as it moves, since a click has to hit what the
    // player sees.
    return isVisible() && _visual->isShown() && _visual->contentBounds().contains(point);
}

bool Notification::input(const PointerInput& input) {
    const bool isOnCard = pointInBounds(input.position);
    // A click counts only if it both starts and ends on the card. Any release drops the focus, so
    // a press that is dragged off the card cannot clear it later. The pointer is reported as taken
    // whenever it is over the card, not just on a click.
    if (input.isPress()) _isFocus = isOnCard;
    if (input.isRelease() && std::exchange(_isFocus, false) && isOnCard) clear();
    return isOnCard;
}

} // namespace adventure
