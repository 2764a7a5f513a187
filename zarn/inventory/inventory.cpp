// The part of Inventory that keeps the slot's items.

#include "zarn/inventory/inventory_parts.h"

#include "engine/base/diagnostics.h"
#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/language/language.h"
#include "zarn/libs/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"
#include "zarn/verbs.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::ItemStore;
using Pondrel::settings;
using Pondrel::terminal;

/// How long an assembled document is left to be admired, and then takes to fade.
constexpr Duration assembledFlyerTime = 2000ms;
constexpr Duration flyerFadeTime = 500ms;

// An item without a prefix has a phrase of its own, so that no gap is left where the prefix would
// stand.
std::string pickupPhrase(const Item& item) {
    const std::string name = zarn->language().translate(item.name);
    return item.prefix.empty() ? zarn->verbs().phrase("pickedUpNoPrefix", {name})
                               : zarn->verbs().phrase("pickedUp", {item.prefix, name});
}

/// The slot in play is never read from its file, which may be behind what is in memory.
const ItemStore* storeOf(const Slot& slot, const ItemStore* current) {
    // An empty name means the slot in play. The result is null when no slot has been loaded, which
    // callers must test for.
    if (slot.name.empty() || (current && slot.name == current->name())) return current;
    // Another slot is loaded again at each call, so repeated questions about it are not cheap.
    ItemStore& store = Pondrel::inventory().loadInventory(slot.name);
    store.load();
    return &store;
}

} // namespace

Inventory::Inventory() : _parts(std::make_unique<Parts>()) {
    // The listener and the commands capture this, so they are registered under an owner that is
    // kept in Parts.
    zarn->events().listen(_parts->owner, [this](const ZarnEvent& event) { onZarn(event); });
    registerCommands();
}

// Defined here because the header only declares Parts, and unique_ptr needs the complete type to
// delete it.
Inventory::~Inventory() = default;

void Inventory::registerCommands() {
    using Given = const Pondrel::Arguments&;
    const auto add = [this](const char* name, const char* help, Pondrel::Terminal::Callback run) {
        terminal().registerCommand(_parts->owner, name, std::move(run), help);
    };
    add("pickupItem", "Pickup an item.", [this](Given given) {
        pickupItem(given.text(0), {.silent = given.flag(1).value_or(false)});
    });
    add("dropItem", "Drop an item.", [this](Given given) { dropItem(given.text(0)); });
    add("pickupAllItems", "Pickup all items.", [this](Given) { pickupAllItems(); });
    add("dropAllItems", "Drop all items.", [this](Given) { dropAllItems(); });
    add("pickupItems", "Pickup some items.", [this](Given given) {
        // The first item is picked up with its caption and sound. The whole list then follows
        // silently, and an item already held is skipped.
        pickupItem(given.text(0));
        pickupItems(given.words);
    });
}

// The slot

void Inventory::leaveSlot() {
    // Stops a delayed removal of flyers, started by giveItemsOfFlyerGroup, from going off in the
    // next slot.
    _parts->slotOwner.cancelAll();
    _parts->selection.takeExaminedItem();
    hideInventoryIconPopup();
    close(true);
    deselectCurrentlySelectedItem();
}

void Inventory::onLoad(const std::string& slotName) {
    leaveSlot();
    _parts->store = &Pondrel::inventory().loadInventory(slotName);
    load();
    // Must follow the load: pickupItem passes over what the slot already holds, so nothing is
    // given twice.
    pickupItems(_parts->catalogue.initialItems);
}

void Inventory::reset() {
    leaveSlot();
    // The store is emptied before the icons are rebuilt and the initial items handed out;
    // otherwise those still held would be skipped.
    if (_parts->store) _parts->store->reset();
    refresh();
    pickupItems(_parts->catalogue.initialItems);
}

void Inventory::load() {
    if (_parts->store) _parts->store->load();
    refresh();
}

// clang-format off
bool Inventory::save() { return _parts->store && _parts->store->save(); }
// Before any slot is loaded there is no store, and this group of calls answers false or an empty
// string.
bool Inventory::save(Pondrel::SaveSet& set) { return _parts->store && _parts->store->save(set); }
std::string Inventory::exportItems() const { return _parts->store ? _parts->store->exportItems() : ""; }
bool Inventory::canImport(const std::string& text) const { return _parts->store && _parts->store->canImport(text); }
bool Inventory::importItems(const std::string& text) { return _parts->store && _parts->store->importItems(text); }
bool Inventory::disableEncoding() { return _parts->store && _parts->store->disableEncoding(); }
bool Inventory::enableEncoding() { return _parts->store && _parts->store->enableEncoding(); }
bool Inventory::isEncodingDisabled() const { return _parts->store && _parts->store->isEncodingDisabled(); }
// clang-format on

// Picking up and dropping

void Inventory::pickupItem(std::string_view id, const PickupOptions& options) {
    const Item* item = getItem(id);
    if (!item) return platform().diagnostics().reportMissing("item", std::string(id));
    // Also matters for combinations, which call back into this function: a result that is already
    // held is not given or announced again.
    if (!_parts->store || isItemCurrentlyHeld(id)) return;

    terminal().print("Item picked up: " + item->id);
    // Recorded first, because the combination rules, and any script that asks, look the item up in
    // the store.
    _parts->store->pickupItem(item->id);
    zarn->theatre().pickupItem(item->id);
    // Runs before the announcement. If A is held and B completes an automatic rule giving C, then
    // C is announced first, the parts named by the rule are dropped, and B's own caption comes
    // last.
    tryAutoCombine(item->id);
    if (!options.silent) announcePickup(*item, options);
    if (Stage* stage = zarn->theatre().getCurrentStage()) {
        stage->callScripts(&StageScript::onItemPickup, item->id);
    }
    zarn->dispatch({ZarnEvent::Kind::InventoryPickup, item->id});
    _parts->controls.onItemsChanged();

    const bool autosaves =
        settings().isOn("autosaveEnabled") && settings().isOn("autosaveOnItemPickup");
    // Silent pickups don't save, so handing out a batch doesn't write the slot once for each item.
    if (autosaves && !options.silent) zarn->save();
}

void Inventory::announcePickup(const Item& item, const PickupOptions& options) {
    // A caption given by the caller comes first, then the item's own text, and last the general
    // phrase.
    if (!options.text && !item.text.empty()) {
        zarn->messages().show(item.text);
    } else {
        zarn->messages().show(options.text.value_or(pickupPhrase(item)));
    }
    // Only the item's own sound can be left out; the general pickup sound below still plays.
    if (!options.noSound) zarn->audio().play(item.sounds);
    showInventoryIconPopup({item.id});
    zarn->audio().play("inventory-pickupItem");
}

void Inventory::pickupItems(const IDs& ids, const std::optional<std::string>& text) {
    for (const std::string& id : ids) {
        // Comparing addresses picks out the first place in the list, even if the same id occurs
        // again. Given a text and three ids, the first is announced with it and the other two are
        // silent. If the first is already held, the text isn't shown.
        pickupItem(id, {.silent = !text || &id != &ids.front(), .text = text});
    }
}

void Inventory::pickupAllItems() {
    // Automatic combinations still run along the way, so an item picked up early may have been
    // dropped again by the end.
    for (const auto& [id, item] : _parts->catalogue.getItems()) pickupItem(id, {.silent = true});
}

void Inventory::dropItem(std::string_view id, bool forget) {
    // Asks whether the item was ever picked up, not whether it is held, so that forget also
    // reaches one dropped earlier. A true answer implies that there is a store, which is why it is
    // used below without a test.
    if (!hasItemBeenPickedUp(id)) return;
    terminal().print("Item dropped: " + std::string(id));
    _parts->store->dropItem(id, 1, forget);
    if (getCurrentlySelectedItemID() == id) deselectCurrentlySelectedItem();
    _parts->controls.onItemsChanged();
}

void Inventory::dropAllItems(bool forget) {
    // Walks the catalogue, not the held items, so dropping doesn't disturb the loop.
    for (const auto& [id, item] : _parts->catalogue.getItems()) dropItem(id, forget);
}

void Inventory::tryAutoCombine(std::string_view id) {
    for (const Combination& rule : _parts->catalogue.combinations) {
        // A part that has since been dropped still counts, because having been picked up is
        // enough.
        if (rule.isAutomatic && rule.involves(id) && hasItemBeenPickedUp(rule.first) &&
            hasItemBeenPickedUp(rule.second)) {
            combine(rule.first, rule.second);
        }
    }
}

void Inventory::combine(std::string_view first, std::string_view second) {
    for (const Combination& rule : _parts->catalogue.combinations) {
        // The order of the two ids doesn't matter, and the loop goes on after a match.
        if (!rule.involves(first) || !rule.involves(second)) continue;
        // Uses the default options, so the results are announced even when a silent pickup set off
        // the rule. As pickups come before drops, an item in both lists ends up dropped.
        for (const std::string& id : rule.pickup) pickupItem(id);
        for (const std::string& id : rule.drop) dropItem(id);
        _parts->selection.forget();
        if (!rule.text.empty()) zarn->messages().show(rule.text);
    }
}

void Inventory::giveItemsOfFlyerGroup(const std::string& group) {
    for (const auto& [id, item] : _parts->catalogue.getItems()) {
        // An item that has ever been picked up is passed over, so asking again for the same group
        // neither repeats the gift nor starts another timer.
        if (!item.flyerGroup || item.flyerGroup->name != group || hasItemBeenPickedUp(id)) continue;
        for (const std::string& piece : item.flyerGroup->drop) dropItem(piece);
        // The item is given at once, while its flyers stay for 2000 ms and then fade over 500 ms.
        // The group name is captured by copy, since the caller's string may be gone by then.
        platform().timers().performWithDelay(_parts->slotOwner, assembledFlyerTime, [group] {
            Flyers& flyers = zarn->flyers();
            // The group is unlocked before its flyers are taken away one by one.
            flyers.groups().unlockGroup(group);
            for (const auto& name : flyers.groups().getFlyersInGroup(group))
                flyers.removeFlyer(name, flyerFadeTime);
        });
        pickupItem(id, {.silent = true});
    }
}

// What is held

void Inventory::registerItem(Item item) {
    _parts->catalogue.registerItem(std::move(item));
}

const Item* Inventory::getItem(std::string_view id) const {
    return _parts->catalogue.getItem(id);
}

bool Inventory::canBeUsedOnProps(std::string_view id) const {
    const Item* item = getItem(id);
    // An unknown id gives false and, unlike in pickupItem, is not reported as missing.
    return item && !item->cantBeUsedOnProps;
}

bool Inventory::hasItemBeenPickedUp(std::string_view id) const {
    return hasItemBeenPickedUp(id, {});
}

bool Inventory::hasItemBeenPickedUp(std::string_view id, const Slot& slot) const {
    const ItemStore* store = storeOf(slot, _parts->store);
    return store && store->hasItemBeenPickedUp(id);
}

bool Inventory::isItemCurrentlyHeld(std::string_view id) const {
    return isItemCurrentlyHeld(id, {});
}

bool Inventory::isItemCurrentlyHeld(std::string_view id, const Slot& slot) const {
    const ItemStore* store = storeOf(slot, _parts->store);
    return store && store->isItemCurrentlyHeld(id);
}

int Inventory::countItems() const {
    return _parts->store ? _parts->store->countItems() : 0;
}

Inventory::IDs Inventory::heldItems() const {
    return _parts->store ? _parts->store->getItemList() : IDs{};
}

std::optional<int> Inventory::getItemIndexFromID(std::string_view id) const {
    const IDs ids = heldItems();
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    // Places count from 1, so the first held item gives 1, and getItemIDFromIndex turns that back
    // into the same id.
    return static_cast<int>(found - ids.begin()) + 1;
}

std::optional<std::string> Inventory::getItemIDFromIndex(int index) const {
    const IDs ids = heldItems();
    // Zero, negative and too large places give nothing. With three items held, 3 is the last valid
    // one and reads element 2.
    if (index < 1 || index > static_cast<int>(ids.size())) return std::nullopt;
    return ids[static_cast<std::size_t>(index - 1)];
}

Inventory::IDs Inventory::getItemsForDisplay() const {
    const bool hidesCamera = settings().isOn("cameraHiddenFromInventory");
    // This is a copy, so what is filtered out below stays in the store. Places in the result can
    // therefore differ from those in heldItems.
    IDs ids = heldItems();
    std::erase_if(ids, [&](const std::string& id) {
        const bool isCamera = id == "camera" || id == "cameraAndPhotoAlbum" || id == "photoAlbum";
        // A slot may hold an id that the catalogue doesn't know; it has no Item to draw an icon
        // from, so it is left out.
        return !getItem(id) || (isCamera && hidesCamera);
    });
    return ids;
}

} // namespace adventure
