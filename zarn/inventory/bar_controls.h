#pragma once

#include "zarn/inventory/selection.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// Decides when the bar opens and closes, by a call, a key or the pointer's coming near, and steps
/// through its icons for a controller.
class BarControls {
public:
    BarControls(InventoryBar& bar, Selection& selection) : _bar(bar), _selection(selection) {}

    void open(bool immediate = false);
    void close(bool immediate = false);
    void refresh();
    /// Brings the icons up to date, and an open bar to the height that they need.
    void onItemsChanged();

    void followPointer();
    void button(const Pondrel::ButtonEvent& event);
    /// Lets navigation reach the stage's props while the bar is open.
    static void registerProps();

private:
    void navigate(std::string_view action);

    InventoryBar& _bar;
    Selection& _selection;
    /// The pointer has been to the bar, and so may close it by leaving.
    bool _isPointerInCharge = false;
};

} // namespace adventure
