#pragma once

#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/inventory/inventory.h"

namespace test {

/// The fixture hall, with items of every kind. Any item can be used on its knob, and on nothing
/// else.
class ItemGame : public FixtureGame {
public:
    explicit ItemGame(GameOptions options = {});

    static adventure::Inventory& inventory() { return adventure::zarn->inventory(); }
    static std::string selected() { return inventory().getCurrentlySelectedItemID().value_or(""); }
    static void set(std::string_view setting, bool isOn);
    /// Gives the items and opens the bar.
    void hold(const std::vector<std::string>& items);
    /// The journal's presses, uses and releases since it was last asked.
    std::vector<std::string> takeClicks();
    int count(adventure::ZarnEvent::Kind kind) { return _events[kind]; }

private:
    std::map<adventure::ZarnEvent::Kind, int> _events;
    engine::Owner _owner;
};

} // namespace test
