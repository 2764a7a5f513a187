#pragma once

#include <string_view>

namespace adventure {

/// Does what the HUD's button of that name does; nothing for any other name.
void performHudAction(std::string_view buttonName);

/// Whether the map, the album or the hints are open. There is no going back from under them.
bool isStageBehindPanel();
/// Nor while a developer's clicks are placing the corners of a hotspot.
bool isPolygonBeingDrawn();

} // namespace adventure
