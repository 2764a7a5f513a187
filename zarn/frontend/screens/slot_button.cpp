/*
 * Shows a save slot as layers: a backing, the slot's number, the picture, two strips of text and a
 * frame. The constructor makes them once, and the strips have no text until refresh() reads the
 * slot's thumbnail and flags. paint() changes only the frame and the header's colour. input()
 * captures the pointer on a press and reports on the release.
 */
#include "zarn/frontend/screens/slot_button.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/elements/label.h"
#include "zarn/frontend/screen.h"
#include "zarn/language/language.h"

#include <fmt/core.h>

namespace adventure::menu {
namespace {

constexpr double stripHeight = 11;
constexpr double fontSize = 7.5;
constexpr double currentFrameWidth = 1.5;

std::string playTimeOf(int slot) {
    constexpr long framesPerSecond = 60;
    const long frames = zarn->flags().get(coreFlags::playTime, slot).value_or(0);
    // 220000 frames are 3666 whole seconds, shown as 01:01:06. A slot without the flag shows
    // 00:00:00, and hours run on past 24.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(frames / framesPerSecond)};
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

} // namespace

SlotButton::SlotButton(Screen& screen, Params params)
    : Element(screen, "slot-" + std::to_string(params.slot), std::move(params.listener)),
      _slot(params.slot) {
    group()->setPosition(params.position);
    display().newRect(group(), {}, params.size)->setFillColour(palette::deep.withAlpha(0.85));
    newText(group(), {.text = std::to_string(_slot),
                      .type = typeOf("screenTitle"),
                      .align = engine::Align::Centre,
                      .colour = palette::steel});
    // Lies over the slot's number, which is seen when refresh() hides the picture.
    _picture = display().newRect(group(), {}, params.size);
    // Positions count from the button's centre, so a height of 80 puts the strips at -34.5 and
    // 34.5, flush with its edges. addStrip() takes its width from _picture, which must exist by
    // now.
    _header = addStrip((stripHeight - params.size.height) / 2);
    _footer = addStrip((params.size.height - stripHeight) / 2);
    _footer->setFillColour(palette::mist);
    _frame = display().newRect(group(), {}, params.size);
    // Without a fill only the outline is drawn, and the layers under it stay visible.
    _frame->setFill({});
    addPointOfInterest(group(), getID());
}

Handle<engine::Text> SlotButton::addStrip(double y) {
    display()
        .newRect(group(), {0, y}, {_picture->width(), stripHeight})
        ->setFillColour(palette::panel);
    return newText(group(), {.type = Type{typeOf("screenText").font, fontSize}.accessible(),
                             .position = {0, y},
                             .align = engine::Align::Centre});
}

void SlotButton::refresh() {
    const auto thumbnail = slotImage(_slot);
    _picture->isVisible = thumbnail && Pondrel::files().exists(*thumbnail);
    // Cleared in either case, so a hidden picture keeps no image from an earlier save.
    _picture->setFill({});
    if (_picture->isVisible) _picture->setFill(engine::ImagePaint{*thumbnail});

    const auto lastSave = zarn->flags().get(Flags::lastSave, _slot);
    _header->setText(lastSave ? platform().clock().format("%d/%m/%y - %X", lastSave)
                              : zarn->language().translate("|Empty Slot|"));
    _footer->setText(playTimeOf(_slot));
    paint();
}

bool SlotButton::input(const PointerInput& input) {
    // While the button holds the pointer the hit test is skipped, so a release outside it still
    // reports. A release over it after a press elsewhere is used up but reports nothing.
    const bool isHeld = getScreen().getCaptor() == this;
    if (!isHeld && !highlightIfHit(input)) return false;
    if (input.isPress()) getScreen().capturePointer(*this);
    if (input.isRelease() && isHeld) report(Phase::Released);
    return true;
}

void SlotButton::paint() {
    const bool isCurrent = _slot == zarn->getCurrentSlotIndex();
    _frame->strokeWidth = isCurrent ? currentFrameWidth : palette::rimWidth;
    // The current slot keeps the highlighted colour without the pointer on it.
    _frame->strokeColour = isCurrent || isHighlighted() ? inkOf(true) : palette::steel;
    _header->setFillColour(inkOf(isHighlighted()));
}

} // namespace adventure::menu
