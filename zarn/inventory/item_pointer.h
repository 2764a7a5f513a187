#pragma once

#include "zarn/inventory/bar_controls.h"
#include "zarn/inventory/pickup_popup.h"
#include "zarn/pointer_input.h"

namespace adventure {

/// Turns presses, drags and releases into selecting, combining and using items.
///
/// One click reaches both the inventory and the theatre, as several records each. All that follows
/// from a press is therefore kept as one gesture, in which an item is used at most once.
class ItemPointer {
public:
    ItemPointer(const ItemCatalogue& catalogue, const InventoryBar& bar, BarControls& controls,
                Selection& selection, PickupPopup& popup);

    void update();
    bool input(const PointerInput& input);
    /// Uses the selected item, unless this gesture has already used one. Answers whether the use
    /// was valid; nothing when there was no item to use.
    std::optional<bool> useOnce(const PointerInput& input);
    bool use(const Item& item, const PointerInput& input);

private:
    struct Gesture {
        /// Where the press landed; nothing when something else took it.
        std::optional<Point> start{};
        bool isOnIcon = false;
        /// The press was on an icon that an earlier press had selected.
        bool isSecondClick = false;
        /// The touch that made it, for as long as that is on the screen.
        std::optional<int> finger{};
        /// The press has done all that it will, and the rest is kept from the stage.
        bool isSpent = false;
        std::optional<bool> wasUseValid{};
    };

    bool press(const PointerInput& input);
    void pressOnBar(Point point);
    bool hold(Point point);
    void drag(Point point);
    bool release(const PointerInput& input);
    bool drop(const PointerInput& input);
    bool hover(Point point);
    bool isOnBar(Point point) const;
    bool isTakenByBar(Point point) const;

    const ItemCatalogue& _catalogue;
    const InventoryBar& _bar;
    BarControls& _controls;
    Selection& _selection;
    PickupPopup& _popup;
    Gesture _gesture;
    const Item* _lastPressed = nullptr;
    Owner _owner;
};

} // namespace adventure
