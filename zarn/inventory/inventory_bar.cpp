/*
 * Lays the items out as a grid of tiles inside one display group, then moves that whole group up
 * and down to open and shut the bar. `rebuild` works out the grid first, makes the tiles from it
 * and ends with the back panel, which is sized from the same figures. `slideOpen` and `slideShut`
 * pick a target height and pass it to `slide`, which moves the group and fades the tiles. The
 * panel exists only after a `rebuild`, so one must come before `slideOpen` or `backBounds`.
 */
#include "zarn/inventory/inventory_bar.h"

#include "engine/display/display.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/ui/panel.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::settings;

/// Keeps the rim of the shut bar off the screen's last row.
constexpr double shutClearance = 1;

double gap() {
    return settings().number("inventoryIconBuffer");
}

/// The width that the HUD's buttons take at each side of the bar.
double hudColumnWidth() {
    return settings().isOn("hudImmersiveModeEnabled") ? 0 : settings().number("hudButtonSize");
}

/// With every button on one side, the bar makes way for the second column.
double oneHandedShift() {
    if (!settings().isOn("accessibilityOneHandedOperation")) return 0;
    // Positive is to the right: with an 80 wide column, a left-handed player's bar moves 80 right
    // and a right-handed player's 80 left.
    return settings().isOn("accessibilityLeftHanded") ? hudColumnWidth() : -hudColumnWidth();
}

} // namespace

InventoryBar::InventoryBar(const ItemCatalogue& catalogue)
    : _catalogue(catalogue), _visual(display().newGroup()),
      _iconGroup(display().newGroup(_visual)) {
    _visual->x = display().screen().centre().x;
}

void InventoryBar::rebuild(const std::vector<std::string>& ids) {
    const int count = static_cast<int>(ids.size());
    const double side = settings().number("inventoryIconSize");
    // At least 1, because the row length is found by dividing by it.
    const double pitch = std::max(1.0, side + gap());
    const double width = display().screen().safeArea().width() - 2 * hudColumnWidth() -
                         settings().number("hudButtonSize") + gap();
    // n icons with a gap on both sides need n * pitch + gap, hence the gap taken off before
    // dividing. With a width of 770, icons of 100 and gaps of 10, 760 / 110 gives 6. One is the
    // least, as the row and column sums below divide by it.
    _itemsPerRow = std::max(1, static_cast<int>((width - gap()) / pitch));
    // Rounds up: 7 items at 6 to a row make 2 rows, and no items make none.
    _rowCount = (count + _itemsPerRow - 1) / _itemsPerRow;
    // The last icon in a line has no gap after it. Without the floor of zero, an empty bar would
    // have a negative size.
    _iconsSize = {std::max(0.0, std::min(count, _itemsPerRow) * pitch - gap()),
                  std::max(0.0, _rowCount * pitch - gap())};

    _icons.clear();
    _iconGroup->removeChildren();
    _iconGroup->setPosition({oneHandedShift() - _iconsSize.width / 2, gap()});
    for (int index = 0; const std::string& id : ids) {
        const int row = index / _itemsPerRow;
        const int column = index++ % _itemsPerRow;
        // The centre of the tile, measured from the grid's top left corner.
        const Point home{column * pitch + side / 2, row * pitch + side / 2};
        const auto& icon =
            _icons.emplace_back(_iconGroup, _catalogue, *_catalogue.getItem(id), home, side);
        zarn->input().registerPointOfInterest(section, icon.visual(), "item-" + id);
    }
    createBack(width);
}

void InventoryBar::createBack(double width) {
    const Size size{width, _iconsSize.height + 2 * gap()};
    // Half its height down, so that the group's own y is the top edge of the bar.
    _back = ui::newPanel(_visual, {oneHandedShift(), size.height / 2}, size);
    // Hidden rather than left out, since its height and bounds still place the bar and test for
    // hits.
    _back->isVisible = settings().isOn("inventoryBackBarEnabled");
    // It is made after the icons and would otherwise cover them.
    _back->toBack();
    zarn->applyModeFilter(_back);
}

void InventoryBar::slideOpen(bool immediate) {
    const double height = _back->height();
    const double overscan = height / 2 * settings().number("displayOverscanCorrection");
    // Set before the movement starts, so a bar that is still rising already counts as open.
    _isOpen = true;
    if (!immediate) zarn->audio().play("inventory-open");
    slide(display().screen().safeArea().yMax - height + gap() / 2 - overscan, 1, "inventoryOpen",
          immediate);
}

void InventoryBar::slideShut(bool immediate) {
    _isOpen = false;
    if (!immediate) zarn->audio().play("inventory-close");
    slide(display().screen().contentHeight() + shutClearance, 0, "inventoryClose", immediate);
}

void InventoryBar::slide(double y, double iconsAlpha, const std::string& name, bool immediate) {
    auto& transitions = Pondrel::transition();
    // An earlier slide would go on pulling the group towards its own target.
    transitions.cancel(_slideOwner);
    _isTransitioning = !immediate;
    if (immediate) {
        _visual->y = y;
        _iconGroup->alpha = iconsAlpha;
        return;
    }
    // Two rows take twice as long as one, so taller bars do not rush.
    const Duration time = settings().duration("inventoryTransitionTime") * _rowCount;
    transitions.to(_slideOwner, _iconGroup, {.time = time, .alpha = iconsAlpha}, name + "Alpha");
    transitions.to(_slideOwner, _visual,
                   {.time = time, .y = y, .onComplete = [this] { _isTransitioning = false; }},
                   name);
}

const InventoryIcon* InventoryBar::find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_icons, [id](const auto& icon) { return icon.item().id == id; });
    return found == _icons.end() ? nullptr : &*found;
}

const InventoryIcon* InventoryBar::iconAt(Point point) const {
    const auto found = std::ranges::find_if(
        _icons, [point](const auto& icon) { return icon.bounds().contains(point); });
    return found == _icons.end() ? nullptr : &*found;
}

Bounds InventoryBar::iconsBounds() const {
    const Point corner = _iconGroup->localToContent({});
    return {corner.x, corner.y, corner.x + _iconsSize.width, corner.y + _iconsSize.height};
}

} // namespace adventure
