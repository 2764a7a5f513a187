/*
 * Turns configuration entries into card records, and holds the built-in records of the camera
 * tutorial. Simple triggers are on/off keys, which two tables map to event kinds; triggers that
 * depend on a name, a stage or a flag get fields of their own. The records are plain data:
 * Notifications makes a card from each, and Notification acts on the triggers.
 */
#include "zarn/notifications/card_record.h"

#include "engine/base/json_codec.h"

namespace adventure {
namespace {

namespace json = engine::json;
using Kind = ZarnEvent::Kind;

// Pairs a configuration key with the event that it switches on.
struct Switch {
    std::string_view key;
    Kind event;
};

// A new trigger of the plain kind needs just a row here, as long as the card need not look at
// anything but the event's kind.
constexpr Switch showSwitches[] = {
    {"showOnPhotoAlbumOpen", Kind::PhotoAlbumOpened},
    {"showOnPhotoEditing", Kind::PhotoEditing},
    {"showOnPhotoDrawing", Kind::PhotoDrawing},
    {"showOnPhotoCleared", Kind::PhotoCleared},
    {"showOnPhotoEdited", Kind::PhotoEdited},
    {"showOnPhotoPop", Kind::PhotoPoppedOut},
    {"showOnPhotoMove", Kind::FlyerMoved},
    {"showOnInventoryOpen", Kind::InventoryOpened},
};

// A kind may stand in both tables. A card with both switches on is shown by the first such event
// and cleared by the next, because Notification tries to clear before it shows.
constexpr Switch clearSwitches[] = {
    {"clearOnPhoto", Kind::PrePhoto},
    {"clearOnPhotoAlbumOpen", Kind::PhotoAlbumOpened},
    {"clearOnPhotoAlbumClose", Kind::PhotoAlbumClosed},
    {"clearOnPhotoStopEditing", Kind::PhotoStopEditing},
    {"clearOnPhotoEditing", Kind::PhotoEditing},
    {"clearOnPhotoDrawing", Kind::PhotoDrawing},
    {"clearOnPhotoCleared", Kind::PhotoCleared},
    {"clearOnPhotoDelete", Kind::PhotoDeleted},
    {"clearOnPhotoPop", Kind::PhotoPoppedOut},
    {"clearOnPhotoMove", Kind::FlyerMoved},
    {"clearOnHintsOpen", Kind::HintsOpened},
    {"clearOnInventoryOpen", Kind::InventoryOpened},
    {"clearOnInventoryClose", Kind::InventoryClosed},
};

} // namespace

// A lone string becomes a list of one, so "attic" and ["attic"] mean the same to the callers.
std::optional<CardRecord::Names> CardRecord::readNames(const Json& value) {
    if (auto name = json::as<std::string>(value)) return Names{std::move(*name)};
    return json::decode<Names>(value);
}

CardRecord CardRecord::read(const Json& record) {
    const auto isOn = [&](std::string_view key) { return json::isSet(json::at(record, key)); };
    // For triggers, a missing key and an empty list come to the same thing: no name matches.
    // onlyInStage is read without this fallback, since there a missing list means no limit, while
    // an empty one would rule out every stage.
    const auto names = [&](std::string_view key) {
        return readNames(json::at(record, key)).value_or(Names{});
    };
    CardRecord card{.isTutorial = isOn("isTutorial"),
                    .showAfterDelay = json::decode<Duration>(json::at(record, "showAfterDelay")),
                    .onlyInStage = readNames(json::at(record, "onlyInStage")),
                    .showOnFirstPhoto = isOn("showOnFirstPhoto"),
                    .showOnPickup = names("showOnPickup"),
                    .clearOnPickup = names("clearOnPickup"),
                    .showOnStage = names("showOnStage"),
                    .clearOnStage = names("clearOnStage"),
                    .showOnFlag = FlagReference::read(json::at(record, "showOnFlag")),
                    .clearOnFlag = FlagReference::read(json::at(record, "clearOnFlag"))};
    // The id is the card's identity in the layer and in the slot's flags. Notifications::add turns
    // away a record whose id is empty.
    json::read(record, "id", card.id);
    json::read(record, "text", card.text);
    // The sets start empty, so a switch that is off leaves no trace in the record.
    for (const auto& [key, event] : showSwitches) {
        if (isOn(key)) card.showOn.insert(event);
    }
    for (const auto& [key, event] : clearSwitches) {
        if (isOn(key)) card.clearOn.insert(event);
    }
    return card;
}

// The steps are linked only by events: opening the album clears "viewPhoto" and shows "editPhoto",
// and starting to edit clears that and shows "drawOnPhoto". When changing one card's clearOn,
// check which card has the same event in showOn. Cards for steps that the player skips just stay
// waiting. The tutorial mark and the stage limit are left unset here;
// Notifications::setUpCameraTutorial fills them in. The ids are stored in the slot's flags, so a
// renamed card counts as one not yet seen.
std::vector<CardRecord> cameraTutorialCards() {
    // The same item ends the first step and starts the second, so the pickup swaps one card for
    // the next.
    const std::string camera = "cameraAndPhotoAlbum";
    return {
        {.id = "pickupCamera",
         .text = "|Pick up the camera and photo album.|",
         .clearOnPickup = {camera},
         .showOnFlag = FlagReference{.name = "showTutorial", .stage = "game", .value = true}},
        {.id = "takePhoto",
         .text = "|Press the Camera to take a photo.|",
         .clearOn = {Kind::PrePhoto},
         .showOnPickup = {camera}},
        {.id = "viewPhoto",
         .text = "|Press the Album to view your photo.|",
         .clearOn = {Kind::PhotoAlbumOpened},
         .showOnFirstPhoto = true},
        {.id = "editPhoto",
         .text = "|Press the Pen to draw on your photo.|",
         .showOn = {Kind::PhotoAlbumOpened},
         .clearOn = {Kind::PhotoEditing}},
        {.id = "drawOnPhoto",
         .text = "|Write notes on your photo.|",
         .showOn = {Kind::PhotoEditing},
         .clearOn = {Kind::PhotoStopEditing, Kind::PhotoDrawing, Kind::PhotoPoppedOut}},
        {.id = "clearPhoto",
         .text = "|Press the Clear button to start again.|",
         .showOn = {Kind::PhotoDrawing},
         .clearOn = {Kind::PhotoStopEditing, Kind::PhotoCleared}},
        {.id = "closePhoto",
         .text = "|Press the Cross button to close it.|",
         .showOn = {Kind::PhotoCleared},
         .clearOn = {Kind::PhotoStopEditing}},
        {.id = "popoutPhoto",
         .text = "|Press the Arrow to pop your photo out.|",
         .showOn = {Kind::PhotoEdited},
         .clearOn = {Kind::PhotoPoppedOut}},
        {.id = "movePhoto",
         .text = "|Drag the photo around or use the buttons to rotate/resize it.|",
         .showOn = {Kind::PhotoPoppedOut},
         .clearOn = {Kind::FlyerMoved}},
        {.id = "deletePhoto",
         .text = "|Press the Bin to delete your photo.|",
         .showOn = {Kind::FlyerMoved},
         .clearOn = {Kind::PhotoDeleted}},
    };
}

} // namespace adventure
