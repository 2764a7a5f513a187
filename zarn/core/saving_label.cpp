/*
 * Shows one short message at a time near the bottom left corner and removes it by timer. All three
 * messages go through show(), which replaces the current label, and photo events hide the label
 * while a picture is taken.
 */
#include "zarn/core/saving_label.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "zarn/core/core.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/settings/settings.h"

namespace adventure {
namespace {

constexpr Point marginFromCorner{5, 1};
/// The HUD has a button in that corner, and the label stands beside it.
constexpr double clearanceInButtons = 1.1;
constexpr Rgba warningColour{1, 0.55, 0.4};

} // namespace

SavingLabel::SavingLabel() {
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

void SavingLabel::showSaving() {
    if (_isWarningOfUnreadable) return;
    show({.text = "|Saving game...|", .fontSize = 8, .width = 100, .colour = Rgba::grey(1, 0.75)},
         1s);
}

// Unlike showSaving(), this replaces a warning of an unreadable save.
void SavingLabel::showFailure() {
    show({.text = "|The game could not be saved. Is the disk full or read-only?|",
          .fontSize = 10,
          .colour = warningColour},
         6s);
}

void SavingLabel::showUnreadable() {
    show({.text =
              "|A save could not be read, so its slot starts afresh. The file is kept beside the "
              "others, its name ending in .damaged.|",
          .fontSize = 10,
          .width = 300,
          .colour = warningColour},
         8s);
    // Set after show(), which clears it. Until the timer runs out, showSaving() then leaves the
    // warning in place.
    _isWarningOfUnreadable = true;
}

void SavingLabel::show(engine::TextOptions look, Duration time) {
    _isWarningOfUnreadable = false;
    const auto& screen = display().screen();
    look.font = Pondrel::fonts().get("vorlix");
    // With a button size of 40 and a safe area starting at 0, the label starts at 1.1 * 40 + 5 =
    // 49.
    const double clearance = clearanceInButtons * Pondrel::settings().number("hudButtonSize");
    look.position = {screen.safeArea().xMin + clearance + marginFromCorner.x,
                     screen.contentHeight() - marginFromCorner.y};
    _label = display().newText({}, std::move(look));
    _label->setAnchor(0, 1);

    // The timer of an earlier message would otherwise remove this one too soon.
    _hideTimer.cancelAll();
    platform().timers().performWithDelay(_hideTimer, time, [this] {
        _label.reset();
        _isWarningOfUnreadable = false;
    });
}

void SavingLabel::onZarn(const ZarnEvent& event) {
    if (event.kind == ZarnEvent::Kind::PrePhoto) _label->isVisible = false;
    if (event.kind == ZarnEvent::Kind::PostPhoto) _label->isVisible = true;
}

} // namespace adventure
