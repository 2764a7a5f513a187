/*
 * Runs one announcement from start to end each time the popup is shown. onShow sets the caption,
 * clears other things off the screen, makes the pictures, starts the slide and sets the timer that
 * leads to flyToMapButton. When the bar's sinking tween completes, it hides the popup, and onHide
 * then gives the cursor back. Timer and tweens all belong to whileShown(), so hiding the popup
 * early cancels whatever has not yet run.
 */
#include "zarn/frontend/popups/new_location.h"

#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/language/language.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"

namespace adventure::menu {
namespace {

constexpr Size barSize{425, 90};
constexpr Size titleSize{187, 35};
constexpr Size starSize{39, 40};
/// The proportions of the picture's file, small enough to clear the bar's rounded corners.
constexpr Size thumbnailSize{153 * 0.88, 88 * 0.88};
constexpr Size nameSize{248, 60};
// Positions are relative to the bar's centre. The thumbnail, about 135 wide, spans roughly -206 to
// -72, and the name spans -56 to 192, so the two stay apart and inside the bar's half width of
// 212.5.
constexpr Point thumbnailPosition{-139, 0};
constexpr Point namePosition{68, 9};

constexpr Duration slideTime = 500ms;
// Counted from onShow, so it includes the slide: the bar stands still for about 4500 ms.
constexpr Duration readingTime = 5000ms;
constexpr Duration flightTime = 500ms;
constexpr double landedScale = 0.25;

std::string picture(const std::string& name) {
    return "game/images/frontend/newLocationPopup/" + name + ".png";
}

void clearTheScreen() {
    zarn->messages().hide();
    zarn->flyers().releaseCurrentFlyer();
    zarn->inventory().close(/*immediate=*/true);
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->inventory().clearPrimaryProp();
}

} // namespace

NewLocation::NewLocation()
    : Popup("newLocation", {.width = barSize.width,
                            .height = barSize.height,
                            .cornerRadius = 10,
                            .strokeWidth = 2,
                            .hasShade = false,
                            .titleImage = {{picture("title"), titleSize}},
                            .titleOffset = -15,
                            .captionFontSize = 20,
                            .captionWidthScale = nameSize.width / barSize.width}) {
    // Screen::update would otherwise hide the HUD every frame, and with it both the button the
    // picture flies to and the flying copy.
    keepHudVisible = true;
}

void NewLocation::onShow(const PopupArguments& arguments) {
    // An unknown ID gives null, and the caption is then empty.
    const Location* location = zarn->locations().getLocationFromID(arguments.location);
    setCaption(location ? zarn->language().translate(location->name) : "");
    clearTheScreen();
    addPictures(arguments.location);
    slideIn();
    platform().timers().performWithDelay(whileShown(), readingTime, [this] { flyToMapButton(); });
}

// Runs at every show, so each location's pictures replace those of the one before.
void NewLocation::addPictures(const std::string& locationID) {
    _stageImage = display().newImageRect(getVisual(), picture(locationID), thumbnailSize);
    _stageImage->setPosition(thumbnailPosition);
    _fakeStageImage =
        display().newImageRect(zarn->hud().getVisual(), picture(locationID), thumbnailSize);
    // The copy is outside the bar's group, so the screen's centre is added to put it exactly over
    // the thumbnail. For the same reason it needs the mode filter applied separately.
    _fakeStageImage->setPosition(display().screen().centre() + thumbnailPosition);
    _fakeStageImage->isVisible = false;
    zarn->applyModeFilter(_fakeStageImage);

    _captionImage = display().newImageRect(getVisual(), picture("text_" + locationID), nameSize);
    _captionImage->setPosition(namePosition);
    // Plain type stands in for a name that has no picture.
    _caption->setPosition(namePosition);
    _caption->isVisible = !_captionImage;

    _starImage = display().newImageRect(getVisual(), picture("star"), starSize);
    // Half of 187 + 39 is 113, which puts the star's left edge at 93.5, just where the centred
    // title ends.
    _starImage->setPosition({(titleSize.width + starSize.width) / 2, _title->y - 2.5});
    _title->toFront();
}

// The tweens run from the given values to the current ones, so every part must first stand at its
// resting place. The resets also undo the last showing, which left the bar sunk and transparent.
void NewLocation::slideIn() {
    const auto& screen = display().screen();
    getVisual()->setPosition(screen.centre());
    getVisual()->alpha = 1;
    _back->x = 0;
    _title->x = 0;
    _caption->alpha = 1;

    const auto from = [this](const Handle<engine::DisplayObject>& part, engine::Tween tween) {
        platform().transitions().from(whileShown(), part, std::move(tween));
    };
    from(_title, {.time = slideTime, .x = screen.contentWidth()});
    from(_starImage, {.time = slideTime, .x = screen.contentWidth()});
    from(_back, {.time = slideTime, .x = -screen.contentWidth()});
    from(_stageImage, {.time = slideTime, .y = screen.contentHeight()});
    // The star pops up to full size only once the slide has ended.
    from(_starImage, {.time = 100ms, .delay = slideTime, .xScale = 0.01, .yScale = 0.01});
    const engine::Tween fadeIn{.time = 1000ms, .delay = 750ms, .alpha = 0};
    from(_captionImage, fadeIn);
    from(_caption, fadeIn);
}

void NewLocation::flyToMapButton() {
    const Point button = zarn->hud().getButton("locations")->position();
    // The copy appears only as the flight starts, while the thumbnail in the bar sinks with it.
    // With the map already open there is nothing to point out, so it stays hidden.
    _fakeStageImage->isVisible = !zarn->locations().isOpen();
    platform().transitions().to(whileShown(), _fakeStageImage,
                                {.time = flightTime,
                                 .x = button.x,
                                 .y = button.y,
                                 .xScale = landedScale,
                                 .yScale = landedScale,
                                 .alpha = 0});
    // The bar ends the popup, as there may be no picture to fly.
    platform().transitions().to(
        whileShown(), getVisual(),
        {.time = flightTime, .y = display().screen().contentHeight(), .alpha = 0, .onComplete = [] {
             zarn->frontend().hidePopup();
         }});
}

void NewLocation::onUpdate() {
    // The game brings the cursor back every frame.
    Pondrel::cursor().disable();
    _fakeStageImage->toFront();
    if (zarn->locations().isOpen()) {
        _fakeStageImage->isVisible = false;
        // This also makes isVisible() false, so input is no longer taken and Screen::update stops
        // calling onUpdate. The timer still runs and ends the popup in the usual way.
        getVisual()->isVisible = false;
    }
}

void NewLocation::onHide() {
    // The copy is in the HUD's group, so hiding the popup's own group would not remove it.
    _fakeStageImage.reset();
    _captionImage.reset();
    if (Pondrel::settings().isOn("cursorDisabled") || zarn->shouldCursorBeHidden()) return;
    Pondrel::cursor().enable();
    Pondrel::cursor().show();
}

} // namespace adventure::menu
