/*
 * Lays out a table and its close button from the screen and inventory sizes at construction, then
 * shows, hides, highlights and hit-tests them. The bounds never change afterwards, so a new layout
 * takes a new panel. The back image's visibility stands for both parts and gates the hit tests.
 */
#include "zarn/flyers/flyer_panel.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/inventory/inventory.h"
#include "zarn/palette.h"
#include "zarn/ui/panel.h"

namespace adventure {
namespace {

constexpr double heightShare = 0.9;
/// Keeps the panel clear of the back button and the inventory bar.
constexpr double lift = 25;
constexpr double topMargin = 6;
constexpr double closeButtonSide = 32;

Bounds placeOfPanel() {
    const auto& screen = display().screen();
    // With a safe area 400 high, a screen centre at y 200 and icons 60 high, the height is 300 and
    // the panel spans 25 to 325.
    const double height =
        heightShare * screen.safeArea().height() - zarn->inventory().getIconsHeight();
    Bounds bounds = Bounds::around(screen.centre() - Point{0, lift}, {ui::panelWidth(), height});
    // Moves the top edge alone, so a panel that would start too high gets shorter, not lower.
    bounds.yMin = std::max(bounds.yMin, screen.safeArea().yMin + topMargin);
    return bounds;
}

} // namespace

FlyerPanel::FlyerPanel(const Handle<engine::Group>& layer)
    : _bounds(placeOfPanel()), _back(ui::newPanel(layer, _bounds.centre(), _bounds.size())),
      _closeButton(display().newImageRect(layer, "zarn/assets/images/flyers/button-close.png",
                                          {closeButtonSide, closeButtonSide})) {
    // Free-roaming flyers may already be in the layer, and the table must lie under them.
    _back->toBack();
    _closeButton->setPosition(
        {_bounds.xMax - closeButtonSide / 2, _bounds.yMin + closeButtonSide / 2});
    zarn->applyModeFilter(_back);
    zarn->applyModeFilter(_closeButton);
    setVisible(false);
}

void FlyerPanel::setVisible(bool isVisible) {
    _back->isVisible = _closeButton->isVisible = isVisible;
    _closeButton->toFront();
}

bool FlyerPanel::contains(Point point) const {
    return isVisible() && _bounds.contains(point);
}

bool FlyerPanel::isOverCloseButton(Point point) const {
    return isVisible() && _closeButton->contentBounds().contains(point);
}

void FlyerPanel::highlightCloseButton(bool isHighlighted) {
    _closeButton->setFillColour(isHighlighted ? palette::brass : engine::white);
}

} // namespace adventure
