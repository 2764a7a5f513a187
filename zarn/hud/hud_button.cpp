/*
 * Assembles one button from a backing, a default icon and a pressed icon, and repaints it whenever
 * its state changes. Pressed and lit are separate flags that both feed paint, so ending one leaves
 * the other in force. The backing also gives the button its size and its area for hits.
 */
#include "zarn/hud/hud_button.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "zarn/core/core.h"

namespace adventure {
namespace {

constexpr double iconShareOfBacking = 0.75;
constexpr Rgba restingBacking = engine::black.withAlpha(0.5);

} // namespace

HudButton::HudButton(std::string name, const Look& look, double scale, Parent parent,
                     Parent baseParent)
    : _name(std::move(name)), _visual(display().newGroup(parent)) {
    const Size size{look.size, look.size};
    _backing = look.isRound ? display().newCircle(_visual, {}, look.size / 2)
                            : display().newRect(_visual, {}, size);
    // A hidden backing is still made, because size and atPosition measure it.
    _backing->isVisible = look.hasBacking;

    // For "back" in a folder "x/" the default icon is "x/button-back-default.png".
    const std::string stem = look.folder + "button-" + _name;
    // On a backing, a size of 40 leaves an icon of 30; without one the icon fills all 40.
    const double side = look.size * (look.hasBacking ? iconShareOfBacking : 1);
    _defaultIcon = display().newImageRect(_visual, stem + "-default.png", {side, side});
    _overIcon = display().newImageRect(_visual, stem + "-over.png", {side, side});
    if (const std::string base = stem + "-base-default.png"; Pondrel::files().exists(base)) {
        _base = display().newImageRect(baseParent, base, {side, side});
    }

    _visual->setScale(scale);
    _base->setScale(scale);
    paint();
    applyModeFilter();
}

void HudButton::moveTo(Point position) {
    _visual->setPosition(position);
    _base->setPosition(position);
}

void HudButton::setVisible(bool isVisible) {
    _visual->isVisible = isVisible;
    _base->isVisible = isVisible;
}

void HudButton::setPressed(bool isPressed) {
    _isPressed = isPressed;
    paint();
}

void HudButton::setLit(bool isLit) {
    _isLit = isLit;
    paint();
}

void HudButton::paint() {
    _backing->setFillColour(_isPressed ? engine::white : restingBacking);
    // Either flag shows the pressed icon, but only a real press turns the backing white. Just one
    // of the two icons is visible at a time.
    _overIcon->isVisible = _isPressed || _isLit;
    _defaultIcon->isVisible = !_overIcon->isVisible;
}

void HudButton::applyModeFilter() {
    for (const auto& part : _visual->children()) zarn->applyModeFilter(part);
    // The base hangs in another group, so the loop over the children does not reach it.
    zarn->applyModeFilter(_base);
}

} // namespace adventure
