#pragma once

#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "zarn/frontend/element.h"

namespace adventure::menu {

/// One save slot: its thumbnail, between the time of its last save and the time played.
class SlotButton : public Element {
public:
    struct Params {
        int slot = 1;
        Point position{};
        Size size{};
        Listener listener{};
    };

    SlotButton(Screen& screen, Params params);

    /// Reads the slot again.
    void refresh();
    /// A press on it chooses it wherever it is released.
    bool input(const PointerInput& input) override;

private:
    Handle<engine::Text> addStrip(double y);
    void paint() override;

    int _slot;
    Handle<engine::Shape> _picture;
    Handle<engine::Shape> _frame;
    Handle<engine::Text> _header;
    Handle<engine::Text> _footer;
};

} // namespace adventure::menu
