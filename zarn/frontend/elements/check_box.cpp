/*
 * Draws a box with a mark in it and flips the mark on release. The mark's visibility is the value
 * itself, so isChecked has no other state to agree with.
 */
#include "zarn/frontend/elements/check_box.h"

#include "engine/display/display.h"
#include "zarn/frontend/style.h"
#include "zarn/palette.h"

namespace adventure::menu {
namespace {

constexpr double cornerRadius = 2;
constexpr double markShare = 0.6;

} // namespace

CheckBox::CheckBox(Screen& screen, Params params)
    : Element(screen, params.id, std::move(params.listener)),
      _onValueChanged(std::move(params.onValueChanged)) {
    group()->setPosition(params.position);
    _box = display().newRoundedRect(group(), {}, {params.size, params.size}, cornerRadius);
    _box->setFillColour(palette::deep);
    _box->strokeWidth = palette::rimWidth;
    const double side = params.size * markShare;
    _mark = display().newRoundedRect(group(), {}, {side, side}, cornerRadius / 2);
    // With the ID "sound" and index 2 this is "checkBox-sound-2".
    addPointOfInterest(group(), "checkBox-" + getID() +
                                    (params.index ? "-" + std::to_string(*params.index) : ""));
    paint();
    setValue(params.checked);
}

// Calls back even when the value stays the same.
void CheckBox::setValue(bool isChecked) {
    _mark->isVisible = isChecked;
    if (_onValueChanged) _onValueChanged(isChecked);
}

bool CheckBox::input(const PointerInput& input) {
    if (!highlightIfHit(input)) return false;
    if (input.isPress()) report(Phase::Pressed);
    if (input.isRelease()) {
        // The value changes before the report, so a listener that acts on Released reads the new
        // one.
        setValue(!isChecked());
        report(Phase::Released);
    }
    return true;
}

void CheckBox::paint() {
    _box->strokeColour = isHighlighted() ? inkOf(true) : palette::mist;
    _mark->setFillColour(inkOf(isHighlighted()));
}

} // namespace adventure::menu
