/*
 * Owns the queue of cards and passes events and pointer input on to them. Configured records are
 * read once and kept, so onLoad can rebuild the queue from them; which cards a slot has seen is
 * kept in flags, not in the queue. The cards hang in an inner group that update shifts to make
 * room for captions, while each card handles its own place within that group. Cards call back into
 * this layer to nudge the others and to be removed.
 */
#include "zarn/notifications/notifications.h"

#include "engine/display/display.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notification.h"

#include <algorithm>
#include <ranges>

namespace adventure {

namespace json = engine::json;

Notifications::Notifications()
    : _visual(display().newGroup()), _cards(display().newGroup(_visual)) {
    const Json config = readConfig("notifications");
    json::read(config, "clearSpeed", _clearSpeed);
    json::read(config, "font", _font);
    _tutorialStages = CardRecord::readNames(json::at(config, "cameraTutorialStages"));
    for (const Json& record : json::elements(json::at(config, "notifications"))) {
        _configured.push_back(CardRecord::read(record));
    }
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Defined here because the header only declares CardRecord, and destroying the vector of them
// needs the whole type.
Notifications::~Notifications() = default;

void Notifications::onLoad() {
    // This drops every card, including those of the camera tutorial, which come back only through
    // setUpCameraTutorial.
    _queue.clear();
    for (const CardRecord& record : _configured) add(record);
}

void Notifications::reset() {
    // Both flags have to be emptied, since a card marked in either one is not shown again.
    zarn->flags().set(clearedCards, {});
    zarn->flags().set(shownCards, {});
    onLoad();
}

void Notifications::update(double dt) {
    constexpr double unitsPerFrame = 3;
    const double step = unitsPerFrame * dt;
    // The clamp limits the speed and makes the last step exact. With dt 1 and a caption reaching
    // down to 40, the group takes thirteen steps of 3 and one of 1. Without a caption the target
    // is 0, and the cards drift back up.
    _cards->y += std::clamp(zarn->messages().bottomEdge() - _cards->y, -step, step);
    toFront();
}

void Notifications::setUpCameraTutorial() {
    for (CardRecord& record : cameraTutorialCards()) {
        record.isTutorial = true;
        record.onlyInStage = _tutorialStages;
        add(std::move(record));
    }
}

bool Notifications::add(CardRecord record) {
    // Ids have to be unique, because get and remove stop at the first match and the slot's flags
    // know cards by id alone.
    if (record.id.empty() || get(record.id)) return false;
    _queue.push_back(std::make_shared<Notification>(*this, _cards, std::move(record)));
    return true;
}

// The pointer is borrowed from the queue and null for an unknown id; do not keep it, as the card
// may be removed.
Notification* Notifications::get(std::string_view id) const {
    const auto found = std::ranges::find(_queue, id, &Notification::getID);
    return found == _queue.end() ? nullptr : found->get();
}

bool Notifications::remove(std::string_view id) {
    const auto found = std::ranges::find(_queue, id, &Notification::getID);
    if (found == _queue.end()) return false;
    (*found)->getVisual()->remove();
    // A card removes itself at the end of its slide.
    platform().retire(*found);
    // Erasing ends the iterator and drops the queue's hold on the card, so the card has to be
    // handed to retire first.
    _queue.erase(found);
    return true;
}

void Notifications::clear(std::string_view id) {
    if (Notification* card = get(id)) card->clear();
}

int Notifications::getVisibleCount() const {
    return static_cast<int>(std::ranges::count_if(_queue, &Notification::isVisible));
}

std::optional<double> Notifications::bottomEdge() const {
    std::optional<double> lowest;
    // Waiting and clearing cards report no bottom, so the result stays empty if no card is
    // visible.
    for (const auto& card : _queue) {
        if (const auto bottom = card->restingBottom())
            lowest = std::max(lowest.value_or(*bottom), *bottom);
    }
    return lowest;
}

void Notifications::nudgeDown() {
    // Goes to all cards alike; those not on screen ignore it.
    for (const auto& card : _queue) card->nudgeDown();
}

void Notifications::nudgeUp() {
    for (const auto& card : _queue) card->nudgeUp();
}

void Notifications::onZarn(const ZarnEvent& event) {
    if (event.kind == ZarnEvent::Kind::PrePhoto) _cards->isVisible = false;
    if (event.kind == ZarnEvent::Kind::PostPhoto) _cards->isVisible = true;
    // Iterates over a copy because a handler may add or remove cards. The copy shares ownership,
    // so a card removed meanwhile lives until the loop is done.
    for (const auto& card : std::vector(_queue)) card->onZarn(event);
}

bool Notifications::input(const PointerInput& input) {
    const auto cards = _queue;
    // The card added last is asked first, and the search stops at the first that takes the input.
    // The copy guards against changes to the queue during the calls.
    return std::ranges::any_of(cards | std::views::reverse,
                               [&](const auto& card) { return card->input(input); });
}

bool Notifications::covers(Point point) const {
    return std::ranges::any_of(_queue,
                               [point](const auto& card) { return card->pointInBounds(point); });
}

} // namespace adventure
