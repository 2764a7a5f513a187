#pragma once

#include "zarn/frontend/screen.h"

namespace adventure::menu {

/// One of each of the menu's screens.
std::vector<std::unique_ptr<Screen>> makeScreens();

} // namespace adventure::menu
