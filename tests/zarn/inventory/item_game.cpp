/*
 * Builds a game standing in the hall with its own items, combinations and flyers, and gives tests
 * short ways to pick up items, change settings and read back clicks. The tables are put among the
 * resources before the base class is constructed, so the captions, drag distances and combinations
 * that tests expect come from here.
 */
#include "tests/zarn/inventory/item_game.h"

#include "engine/base/json.h"
#include "zarn/libs/settings/settings.h"

namespace test {
namespace {

// Tests depend on these values. defaultPrefix gives "a lever", while the empty prefix of the
// scissors leaves the article out; left and right combine without a drop because of auto.
// draggingMargin must stay between the moves of 3 and 8 that tests make.
constexpr const char* items = R"({
    "font": "caption", "defaultPrefix": "a", "draggingMargin": 4, "initialItems": ["camera"],
    "sounds": {"invalidUse": ["inventory-invalidUse-1"]},
    "captions": {"invalidUse": ["|Not there.|"]},
    "imagesheets": {"default": {"path": "game/images/inventory/items.png", "width": 160, "height": 160}},
    "items": {
        "camera": {"frame": 1},
        "magnifyingLens": {"name": "|lens|", "frame": 2, "isMagnifier": true},
        "lever": {"name": "|lever|", "frame": 3},
        "scissors": {"name": "|scissors|", "prefix": "", "frames": [4, 3]},
        "shears": {"name": "|shears|", "frame": 4, "text": [{"text": "|Sharp.|"}, "|Very.|"]},
        "diary": {"name": "|diary|", "frame": 5, "examine": [1, 2], "canStillBeUsedAfterExamine": true},
        "badge": {"name": "|badge|", "frame": 5, "cantBeUsedOnProps": true},
        "left": {"frame": 5},
        "right": {"frame": 5},
        "whole": {"frame": 5},
        "letter": {"frame": 5, "flyerGroup": {"name": "torn", "drop": ["left"]}}
    },
    "combinations": [
        {"items": ["lever", "scissors"], "pickup": ["shears"], "keep": ["lever"], "text": "|Longer.|"},
        {"items": ["left", "right"], "auto": true, "pickup": ["whole"], "drop": ["left", "right"]}
    ]
})";

// The flyer names follow the diary's examine list, 1 and 2, and torn is the group that the letter
// refers to.
constexpr const char* flyers = R"({
    "flyers": {
        "inventoryItem-diary-1": {"path": "zarn/assets/images/flyers/button-close.png"},
        "inventoryItem-diary-2": {"path": "zarn/assets/images/flyers/button-close.png"}
    },
    "groups": {"torn": [{"primary": "inventoryItem-diary-1", "secondary": "inventoryItem-diary-2"}]}
})";

GameOptions withItems(GameOptions options) {
    // Replaces either file if the caller passed its own; other resources, such as a test's
    // verbs.cfg, are kept.
    options.resources["game/config/inventory.cfg"] = items;
    options.resources["game/config/flyers.cfg"] = flyers;
    return options;
}

} // namespace

ItemGame::ItemGame(GameOptions options) : FixtureGame(withItems(std::move(options))) {
    journal().hook = [](const std::string& entry) { return entry == "hall use knob"; };
    set("tutorialEnabled", false);
    play("goto hall\nsettle");
    // Listening starts after the hall has settled, so events from getting there are not counted.
    adventure::zarn->events().listen(_owner, [this](const auto& event) { ++_events[event.kind]; });
}

void ItemGame::set(std::string_view setting, bool isOn) {
    Pondrel::settings().set(setting, isOn);
}

void ItemGame::hold(const std::vector<std::string>& ids) {
    inventory().pickupItems(ids);
    inventory().open();
    wait(500ms);
}

std::vector<std::string> ItemGame::takeClicks() {
    const auto clicks = journal().about({"hall press", "hall use", "hall release"});
    // Empties the whole journal and not just the kinds returned, so other entries must be read
    // before this call.
    journal().entries.clear();
    return clicks;
}

} // namespace test
