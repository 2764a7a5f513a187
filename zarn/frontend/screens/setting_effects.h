#pragma once

#include <string_view>

namespace adventure::menu {

/// Makes the running game follow a setting that has changed. Most need nothing, as they are read
/// whenever they matter.
void applySetting(std::string_view key);

bool isVolumeSetting(std::string_view key);

} // namespace adventure::menu
