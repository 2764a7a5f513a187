#pragma once

#include "game/script.h"

namespace game::area4 {

// What the lab's close-ups leave behind them, which the room shows from afar. Saved games hold
// them under these stages and spellings.

/// The tube-spares cabinet has been opened by its spinners.
constexpr Flag<bool> cabinetUnlocked{"area4-letterPuzzle", "cabinetUnlocked"};
/// The inner door stands open.
constexpr Flag<bool> doorOpen{"area4-door", "doorOpen"};
/// The wire panel powers the inner door.
constexpr Flag<bool> doorOnline{"area4-door", "doorOnline"};
constexpr Flag<bool> hatchOpen{"area4-floorHatch", "hatchOpen"};
/// The glowsticks lie in the open floor hatch.
constexpr Flag<bool> glowsticksPlaced{"area4-hatch", "glowsticksPlaced"};
/// Pell's dictaphone lies on the charger.
constexpr Flag<bool> dictaphonePlaced{"area4-controlPanels-chargingStation", "dictaphonePlaced"};
constexpr Flag<bool> boxOpen{"area4-sliderPuzzle", "boxOpen"};

} // namespace game::area4
