#include "zarn/frontend/screens/screens.h"

#include "zarn/frontend/screens/main_menu.h"

namespace adventure::menu {

std::vector<std::unique_ptr<Screen>> makeScreens() {
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::make_unique<MainMenu>());
    screens.push_back(std::make_unique<Screen>("loadGame"));
    return screens;
}

} // namespace adventure::menu
