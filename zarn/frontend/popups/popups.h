#pragma once

#include "zarn/frontend/popup.h"

namespace adventure::menu {

/// One of each of the game's popups.
std::vector<std::unique_ptr<Popup>> makePopups();

/// Tells the player something, with nothing to decide.
void showNotice(std::string title, std::string caption);

/// A popup that was not shown by a part of the game that will do so itself gives the HUD back.
void restoreHud();

} // namespace adventure::menu
