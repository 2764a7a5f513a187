/*
 * Makes a new instance of each of the menu's five screens on every call and hands their ownership
 * to the caller. A further screen has to be added to this list to be among them.
 */
#include "zarn/frontend/screens/screens.h"

#include "zarn/frontend/screens/controls.h"
#include "zarn/frontend/screens/credits.h"
#include "zarn/frontend/screens/load_game.h"
#include "zarn/frontend/screens/main_menu.h"
#include "zarn/frontend/screens/settings.h"

namespace adventure::menu {

std::vector<std::unique_ptr<Screen>> makeScreens() {
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::make_unique<MainMenu>());
    screens.push_back(std::make_unique<Credits>());
    screens.push_back(std::make_unique<LoadGame>());
    screens.push_back(std::make_unique<Settings>());
    screens.push_back(std::make_unique<Controls>());
    return screens;
}

} // namespace adventure::menu
