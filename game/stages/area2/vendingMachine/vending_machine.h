#pragma once

#include "game/scripts/takes.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area2/vendingMachine/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/random/random.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game::area2 {

/// Big Orange's machine, with two disks jammed above its delivery hatch until the right order
/// frees them.
class VendingMachine : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        prop("hatchLight").hide();
        prop("hatchDisks").hide();
        if (take(vendingMachineJustCompleted)) {
            after(500ms, [this] { deliver(false); });
        } else if (isSet(vendingMachineComplete)) {
            deliver(true);
        }
        onClick("hatchDisks", [this] { takeDisks(); });
    }

private:
    void deliver(bool isSilent) {
        prop("hatchLight").show();
        // They have dropped into the tray, so nothing is left jammed to look at.
        prop("jammedDisks").hide();
        if (!isSilent) {
            const double pitch = randomInRange(50, 200) / 100.0;
            play(lightFlicker(), {.pitch = pitch});
            play("area2-vendingMachineDrop");
            script<Tamsel>().solvePuzzle();
        }
        prop("hatchDisks").setVisible(!hasPickedUp("disk6"));
    }

    void takeDisks() {
        Inventory& inventory = zarn->inventory();
        inventory.pickupItem("disk6", {.silent = true});
        inventory.pickupItem("disk3", {.silent = true});
        inventory.showInventoryIconPopup({"disk6", "disk3"});
        play("inventory-pickupItem");
        say("|I picked up some disks.|");
        prop("hatchDisks").hide();
    }
};

/// The machine's ordering panel: four drinks, and three numbered buttons that open the starters,
/// mains and sweets or, with a menu open, pick one of its dishes. Ten lights count the order.
class VendingScreen : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2-vendingMachine"});
        props("button").setLit(false);
        showLights();
        showMenu();
        lightWhileHeld("button");
        onClick("button", [this](Prop& button) {
            play("generic-buttonOut");
            if (isSet(vendingMachineComplete)) {
                // Its screen still asks, but it has served the one order it was waiting for.
                say("|Big Orange has given up what it swallowed. It has nothing more for me.|");
            } else if (!_isResetting) {
                take(button);
            }
        });
    }

private:
    struct Menu {
        std::string_view name;
        std::array<std::string_view, 3> dishes;
    };
    static constexpr std::array<Menu, 3> menus{{
        {"starters", {"soup", "calamari", "naan"}},
        {"entree", {"pizza", "stew", "swan"}},
        {"sweet", {"bananaSplit", "appleTart", "breadPudding"}},
    }};
    /// The Admiral's Banquet, backwards: what went down last comes up first.
    static constexpr std::array<std::string_view, 10> order{
        "tea",  "sweet", "breadPudding", "coffee",   "entree",
        "swan", "cola",  "starters",     "calamari", "orange"};

    void take(const Prop& button) {
        const Property command = button.property("command");
        if (command == "drink") return add(button.property("value").text());
        const int number = command.integer();
        if (number < 1 || number > static_cast<int>(menus.size())) return;
        const Menu& menu = menus[number - 1];
        if (_openMenu) {
            const std::string dish(_openMenu->dishes[number - 1]);
            _openMenu.reset();
            showMenu();
            add(dish);
        } else {
            _openMenu = menu;
            showMenu();
            add(std::string(menu.name));
        }
    }

    void showMenu() {
        for (Prop& page : props("section")) {
            page.setVisible(_openMenu && page.property("menu") == _openMenu->name);
        }
    }

    void showLights() {
        for (Prop& light : props("light")) {
            light.setVisible(light.index() <= static_cast<int>(_order.size()));
        }
    }

    void add(std::string entry) {
        play("generic-beep");
        _order.push_back(std::move(entry));
        showLights();
        if (_order.size() == order.size()) judge();
    }

    void judge() {
        if (std::equal(_order.begin(), _order.end(), order.begin())) {
            set(vendingMachineJustCompleted);
            set(vendingMachineComplete);
            play("generic-accessGranted");
        } else {
            play("generic-accessDenied");
            say("|Ten lights, a rude noise, and nothing. Whatever I ordered, they're out of it.|");
        }
        _isResetting = true;
        // A menu left open stays open, so the next numbered button picks from it.
        after(500ms, [this] {
            _isResetting = false;
            _order.clear();
            showLights();
            if (isSet(vendingMachineComplete)) changeStage("area2-vendingMachine");
        });
    }

    std::vector<std::string> _order;
    std::optional<Menu> _openMenu;
    bool _isResetting = false;
};

} // namespace game::area2
