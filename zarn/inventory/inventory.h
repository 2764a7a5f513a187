#pragma once

#include "engine/display/display_object.h"
#include "zarn/inventory/item.h"
#include "zarn/pointer_input.h"

#include <memory>

namespace Pondrel {
class SaveSet;
struct ButtonEvent;
} // namespace Pondrel

namespace adventure {

struct Slot;
struct ZarnEvent;

/// The items that the player holds, the bar that shows them, and the action phrase. This class
/// keeps the items; it hands the screen and the pointer to the others in its folder.
class Inventory {
public:
    using IDs = std::vector<std::string>;

    Inventory();
    ~Inventory();
    void postInit();
    void update(double dt);
    bool input(const PointerInput& input);
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point point) const;
    void button(const Pondrel::ButtonEvent& event);

    // The slot

    void onLoad(const std::string& slotName);
    void reset();
    bool save();
    /// The same, with the file written when the set is.
    bool save(Pondrel::SaveSet& set);
    /// Reads the slot's items again from their file.
    void load();
    std::string exportItems() const;
    bool canImport(const std::string& text) const;
    bool importItems(const std::string& text);
    /// Switches the slot's file between Base64 and plain JSON, and writes it.
    bool disableEncoding();
    bool enableEncoding();
    bool isEncodingDisabled() const;

    // Items

    void registerItem(Item item);
    /// Null when there is no such item.
    const Item* getItem(std::string_view id) const;
    bool canBeUsedOnProps(std::string_view id) const;

    struct PickupOptions {
        /// No caption, sound, popup or autosave.
        bool silent = false;
        /// In place of the item's own caption.
        std::optional<std::string> text{};
        /// Leaves out the item's own sound.
        bool noSound = false;
    };
    /// Does nothing while the item is held.
    void pickupItem(std::string_view id, const PickupOptions& options);
    void pickupItem(std::string_view id) { pickupItem(id, PickupOptions{}); }
    /// Silently, but for the first when there is a text for its caption.
    void pickupItems(const IDs& ids, const std::optional<std::string>& text = {});
    void pickupAllItems();
    /// With `forget`, the item counts as never having been picked up.
    void dropItem(std::string_view id, bool forget = false);
    void dropAllItems(bool forget = false);
    /// Applies every rule that names both.
    void combine(std::string_view first, std::string_view second);
    void showInventoryIconPopup(const IDs& ids);
    void hideInventoryIconPopup();

    /// Stays true after the item has been dropped.
    bool hasItemBeenPickedUp(std::string_view id) const;
    bool hasItemBeenPickedUp(std::string_view id, const Slot& slot) const;
    bool isItemCurrentlyHeld(std::string_view id) const;
    bool isItemCurrentlyHeld(std::string_view id, const Slot& slot) const;
    int countItems() const;
    /// In the order they were first picked up.
    IDs heldItems() const;
    /// The held items that the bar shows.
    IDs getItemsForDisplay() const;
    /// The place, from 1, of a held item in `heldItems`, camera included; nothing when not held.
    std::optional<int> getItemIndexFromID(std::string_view id) const;
    /// The held item at that place of `heldItems`, or nothing.
    std::optional<std::string> getItemIDFromIndex(int index) const;

    // The bar

    void open(bool immediate = false);
    void close(bool immediate = false);
    bool isOpen() const;
    bool isTransitioning() const;
    /// Builds the icons afresh.
    void refresh();
    /// The bar shows itself again at the next frame, unless the map or a cinematic is up.
    void hide();
    void show();
    bool isVisible() const;
    void toFront();
    /// The top of the bar.
    double getY() const;
    /// These two are 0 while the bar is closed.
    double getHeight() const;
    double getIconsHeight() const;
    bool isPositionWithinInventory(Point point, bool iconsOnly = false) const;
    /// The icon of a held item, while the bar shows it.
    Handle<engine::DisplayObject> getIcon(std::string_view id) const;

    // The item in hand

    std::optional<std::string> getCurrentlySelectedItemID() const;
    /// False, with nothing selected, when the item is not one that the bar shows.
    bool selectItem(std::string_view id, bool noExamine = false);
    void deselectCurrentlySelectedItem();
    bool isPrimaryIconBeingDragged() const;
    void sendFloatingIconToFront();
    void movePrimaryIconToFront();
    /// Takes the dragged copy away, and puts the selected item's picture back on its tile.
    void destroyFloatingIcon();

    struct DraggedIcon {
        /// Where the dragged picture is, in the bar's coordinates.
        Point position;
        /// From the picture's centre to the pointer. A dragged picture is carried centred on
        /// the pointer, so this is nought.
        Point grabOffset;
    };
    /// Nothing unless the selected item is being dragged.
    std::optional<DraggedIcon> getDraggingItemPosition() const;
    std::optional<Bounds> getDraggingItemBounds() const;
    /// The selected item's tile, dragged or not.
    std::optional<Size> getDraggingItemSize() const;
    /// Offers an item to whatever is at a point; true when something took it.
    bool use(std::string_view id, Point point);
    /// For the theatre, at the release of a prop: uses the selected item unless this click already
    /// has, and answers whether that was valid. Nothing when the click has no item to use.
    std::optional<bool> useSelectedItemOnce(const PointerInput& input);
    /// The documents have been put away, and an examined item may be taken in hand.
    void onFlyerClose();

    // The action phrase

    /// Empty when none is showing.
    const std::string& getActionPhrase() const;
    void clearPrimaryProp();
    void destroyIconNameLabel();

private:
    struct Parts;

    void announcePickup(const Item& item, const PickupOptions& options);
    void tryAutoCombine(std::string_view id);
    void giveItemsOfFlyerGroup(const std::string& group);
    void leaveSlot();
    void magnify();
    void onZarn(const ZarnEvent& event);
    void registerCommands();

    std::unique_ptr<Parts> _parts;
};

} // namespace adventure
