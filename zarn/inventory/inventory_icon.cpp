/*
 * Builds one item's tile as a group that holds a back, the picture and, for an examinable item, a
 * mark in the corner, and then restyles it as the selection changes. The group stays at its home
 * place in the grid; a drag moves just the picture inside it, and `putBack` returns it to the
 * middle. The methods are const although they alter the display, because they change the objects
 * behind the handles and not the handles themselves.
 */
#include "zarn/inventory/inventory_icon.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/palette.h"

namespace adventure {
namespace {

using Pondrel::settings;

// These two are shares of the tile's side.
constexpr double cornerRadius = 0.1;
constexpr double examineMarkSize = 0.3;

constexpr Rgba litTile = palette::mist.withAlpha(0.65);
constexpr double unfocusedAlpha = 0.75;
constexpr double plainBorderAlpha = 0.25;

void addExamineMark(const Handle<engine::Group>& tile, double side) {
    const double size = examineMarkSize * side;
    const auto mark = display().newImageRect(
        tile, "zarn/assets/images/inventory/" + zarn->hud().getTheme() + "/icon-examine.png",
        {size, size});
    // Sets the mark one unit in from the top right corner: on a tile of 100 it is 30 wide, and
    // goes 34 right of the centre and 34 up.
    const double offset = (side - size) / 2 - 1;
    mark->setPosition({offset, -offset});
    zarn->applyModeFilter(mark);
}

} // namespace

InventoryIcon::InventoryIcon(const Handle<engine::Group>& parent, const ItemCatalogue& catalogue,
                             const Item& item, Point home, double side)
    : _item(&item), _visual(display().newGroup(parent)),
      _back(display().newRoundedRect(_visual, {}, {side, side}, cornerRadius * side)),
      _picture(catalogue.newIcon(_visual, item, side)) {
    _visual->setPosition(home);
    zarn->applyModeFilter(_back);
    if (item.isExaminable()) addExamineMark(_visual, side);
    setLook(Look::Plain);
}

void InventoryIcon::setLook(Look look) const {
    const bool fades = settings().isOn("inventoryIconsFadeWhenNotInFocusEnabled");
    // A highlighted or selected tile is opaque whatever the setting.
    _visual->alpha = look == Look::Plain && fades ? unfocusedAlpha : 1;
    // Light enough for a black item to show.
    _back->setFillColour(look == Look::Plain ? palette::steel : litTile);
    _back->strokeWidth = settings().isOn("inventoryIconBordersEnabled") ? 1 : 0;
    _back->strokeColour =
        look == Look::Selected ? palette::brass : palette::cream.withAlpha(plainBorderAlpha);
}

void InventoryIcon::lift(std::optional<Point> point) const {
    // Otherwise tiles made later would be drawn over the picture as it passes them.
    _visual->toFront();
    _picture->isVisible = point.has_value();
    // The picture is a child of the tile, so a point of the screen must be converted to the tile's
    // own coordinates.
    if (point) _picture->setPosition(_visual->contentToLocal(*point));
}

void InventoryIcon::putBack() const {
    _picture->isVisible = true;
    _picture->setPosition({});
}

} // namespace adventure
