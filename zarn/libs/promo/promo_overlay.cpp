#include "zarn/libs/promo/promo_overlay.h"

#include "engine/display/display.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/press.h"

namespace Pondrel {
namespace {

/// Cannot be seen, but still takes touches.
constexpr double faintest = 0.01;
constexpr double buttonAlpha = 0.75;
/// As a part of the screen's height.
constexpr double tallestBanner = 0.3;

} // namespace

PromoOverlay::PromoOverlay(engine::Callback onChosen, engine::Callback onDismissed)
    : _group(display().newGroup()), _onDismissed(_owner.guard(std::move(onDismissed))) {
    const engine::Screen& screen = display().screen();
    const auto catcher = display().newRect(_group, screen.centre(),
                                           {screen.contentWidth() * 2, screen.contentHeight() * 2});
    catcher->alpha = faintest;
    catcher->isHitTestable = true;
    Utilities::whenPressed(catcher, _owner.guard(std::move(onChosen)));
}

bool PromoOverlay::showPicture(const engine::FilePath& file, double scale, bool isBanner) {
    const auto pixels = display().imageSize(file);
    if (!pixels) return false;

    const engine::Screen& screen = display().screen();
    engine::Size size{screen.contentWidth() * scale, screen.contentHeight() * scale};
    engine::Point centre = screen.centre();
    if (isBanner) {
        size.height = std::min(size.width * pixels->height / pixels->width,
                               screen.contentHeight() * tallestBanner);
        centre.y = screen.safeArea().yMax - size.height / 2;
    }
    const auto picture = display().newImageRect(_group, file, size);
    if (!picture) return false;
    picture->setPosition(centre);
    addCloseButton(picture->contentBounds());
    return true;
}

void PromoOverlay::addCloseButton(const engine::Bounds& picture) {
    const double diameter = picture.width() * 0.06;
    const engine::Point centre{picture.xMax - diameter * 0.2, picture.yMin + diameter * 0.2};
    const auto button = display().newCircle(_group, centre, diameter / 2);
    button->setFillColour(engine::black.withAlpha(buttonAlpha));
    button->strokeColour = engine::white.withAlpha(buttonAlpha);
    button->strokeWidth = 2;
    Utilities::whenPressed(button, _onDismissed);

    const auto cross = display().newText(_group, {.text = "X",
                                                  .position = centre,
                                                  .font = fonts().systemFontBold(),
                                                  .fontSize = diameter * 2,
                                                  .colour = engine::white.withAlpha(buttonAlpha)});
    cross->setScale(0.35);
}

void PromoOverlay::fadeIn(engine::Tween tween) {
    _group->alpha = faintest;
    tween.alpha = 1;
    platform().transitions().to(_owner, _group, std::move(tween));
}

void PromoOverlay::fadeOut(engine::Tween tween) {
    _isLeaving = true;
    _owner.cancelAll();
    tween.alpha = faintest;
    platform().transitions().to(_owner, _group, std::move(tween));
}

} // namespace Pondrel
