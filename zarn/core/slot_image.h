#pragma once

#include "engine/files/file_path.h"
#include "zarn/flags/flag.h"

#include <optional>

namespace adventure {

class Stage;

/// The name of the slot's thumbnail among the documents: "slot3-1700000000.jpg".
inline constexpr Flag<std::string> slotImageFlag{"game-slotImage"};

/// The thumbnail that a slot's flag names. A saved or imported game can name any file, so a name
/// that is not one of that slot's own counts as none.
std::optional<engine::FilePath> slotImage(int slot);

/// Makes a picture of the stage the current slot's thumbnail, in place of the one it had.
void takeSlotImage(Stage& stage);

} // namespace adventure
