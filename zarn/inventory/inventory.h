#pragma once

#include "engine/display/display_object.h"
#include "zarn/flags/flags.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The items that the player holds, and the bar that shows them.
class Inventory {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point) const { return false; }
    void button(const Pondrel::ButtonEvent&) {}
    void onLoad(const std::string&) {}
    bool save() { return true; }
    std::string exportItems() const { return {}; }
    bool canImport(const std::string&) const { return true; }
    bool importItems(const std::string&) { return true; }

    struct PickupOptions {
        bool silent = false;
        std::optional<std::string> text{};
        bool noSound = false;
    };
    void pickupItem(std::string_view id, const PickupOptions&) { _items[std::string(id)] = 1; }
    void pickupItem(std::string_view id) { pickupItem(id, PickupOptions{}); }
    void dropItem(std::string_view id) {
        if (hasItemBeenPickedUp(id)) _items.find(id)->second = 0;
        if (_selected == id) deselectCurrentlySelectedItem();
    }
    bool hasItemBeenPickedUp(std::string_view id, const Slot& = {}) const {
        return _items.contains(id);
    }
    std::vector<std::string> heldItems() const {
        std::vector<std::string> ids;
        for (const auto& [id, count] : _items) {
            if (count > 0) ids.push_back(id);
        }
        return ids;
    }
    bool canBeUsedOnProps(std::string_view) const { return true; }
    std::optional<std::string> getCurrentlySelectedItemID() const { return _selected; }
    void selectItem(std::string_view id) { _selected = id; }
    void deselectCurrentlySelectedItem() { _selected.reset(); }

    void close(bool /*instant*/ = false) {}
    void open() {}
    double getY() const { return 0; }
    std::vector<std::string> getItemsForDisplay() const { return heldItems(); }
    int countItems() const { return static_cast<int>(heldItems().size()); }
    bool isOpen() const { return false; }
    void hide() {}
    void show() {}
    void refresh() {}
    double getHeight() const { return 0; }
    double getIconsHeight() const { return 0; }
    void onFlyerClose() {}
    void toFront() {}
    void sendFloatingIconToFront() {}
    bool isPrimaryIconBeingDragged() const { return false; }
    bool isPositionWithinInventory(Point) const { return false; }
    void clearPrimaryProp() {}
    void destroyIconNameLabel() {}
    /// The icon of a held item, while the bar shows it.
    Handle<engine::DisplayObject> getIcon(std::string_view) const { return {}; }

private:
    std::map<std::string, int, std::less<>> _items;
    std::optional<std::string> _selected;
};

} // namespace adventure
