/*
 * Builds the title, the column of buttons and the social row over a shaded strip, and on every
 * showing puts the rest of the game's interface away and saves. The title is placed first because
 * its lower edge decides where the column starts. New Game and Resume Game share one place and one
 * action, and the state of the game decides which is visible.
 */
#include "zarn/frontend/screens/main_menu.h"

#include "engine/base/lookup.h"
#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/elements/button.h"
#include "zarn/frontend/elements/image.h"
#include "zarn/frontend/frontend.h"
#include "zarn/game.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/promo/promo.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/photo_album.h"

namespace adventure::menu {
namespace {

using Pondrel::device;

/// How far down the title's centre is, in ems of its type.
constexpr double titleDepthInEms = 1.5;
constexpr Point columnIndent{10, 20};
/// The part of the screen's width over which the backdrop is darkened for the type to stand on.
constexpr double shadedShare = 0.55;

// Serves both New Game and Resume Game, as either one only has to leave the menu for the stage
// behind it.
void play() {
    zarn->frontend().toggle();
}

Callback showing(const char* screen) {
    // Only the pointer is captured, so the name must outlive the button; the string literals
    // passed here do.
    return [screen] { zarn->frontend().showScreen(screen); };
}

Callback asking(const char* popup) {
    return [popup] { zarn->frontend().showPopup(popup); };
}

// True on desktops other than OSX and on Android, so consoles get no Exit button.
bool canExit() {
    return (device().isDesktop() && !device().isOSX()) || device().isAndroid();
}

// A started game isn't enough: the flag must be set as well, or the menu offers New Game.
bool hasGameToResume() {
    return zarn->gameStarted() && zarn->flags().isSet(coreFlags::frontendClosed);
}

} // namespace

void MainMenu::build() {
    const Size screen = display().screen().contentSize();
    // Made before the other parts, so that it lies beneath them. It fades to nothing at its right
    // edge, which on a screen 480 wide is at 264.
    const auto shade =
        display().newRect(getVisual(), {}, {screen.width * shadedShare, screen.height});
    shade->setAnchor(0, 0);
    shade->setFill(engine::Gradient{palette::shade, palette::shade.withAlpha(0),
                                    engine::Gradient::Direction::Right});

    addVersionLabel(display().screen().safeArea().xMax);
    addColumn(addTitle());
    _socialRow.emplace(*this);
}

// Returns the point where the column of buttons begins. The title's centre is 1.5 times its type
// size from the top, so type of size 40 puts it at 60, before the font's own offset.
Point MainMenu::addTitle() {
    const FontRole role =
        engine::lookUp(config().fonts, "gameTitle").value_or(config().primaryFont);
    const double safeLeft = display().screen().safeArea().xMin;
    const Point position = Point{safeLeft + leftMargin, role.size * titleDepthInEms} + role.offset;

    const Element* title = nullptr;
    if (const auto& image = config().titleImage) {
        title = &newElement<Image>(
            {.path = image->path,
             .size = image->size,
             .position = Point{safeLeft + image->size.width / 2, position.y} + image->offset});
        title->getVisual()->xScale = image->scale.x;
        title->getVisual()->yScale = image->scale.y;
    } else {
        title = &newElement<Label>({.text = zarn->game().getName(),
                                    .type = typeOf("gameTitle").accessible(0.5),
                                    .position = position,
                                    .colour = role.fillColour.value_or(palette::cream)});
    }
    // The bounds are read after any scaling, so the column clears the title at the size it is
    // drawn.
    return Point{position.x, title->bounds().yMax - role.offset.y / 2 + config().buttonOffset} +
           columnIndent;
}

void MainMenu::addColumn(Point top) {
    Point next = top;
    const auto add = [&](const char* id, const char* text, Callback action) {
        Button& button = newElement<Button>({.id = id,
                                             .text = text,
                                             .type = typeOf("button").accessible(),
                                             .listener = onRelease(std::move(action))});
        button.alignLeft(next);
        // The step is the button's height times buttonGap: a height of 20 and a gap of 1.5 move
        // the next one down by 30. A button left out for the device takes no step, so the column
        // has no holes.
        next.y += button.size().height * config().buttonGap;
        return &button;
    };
    _new = add("new", "|New Game|", play);
    // Back to the top, so that Resume Game lies exactly over New Game.
    next = top;
    _resume = add("resume", "|Resume Game|", play);
    add("load", "|Load / New Game|", showing("loadGame"));
    add("settings", "|Settings|", showing("settings"));
    if (device().isConsole()) add("controls", "|Controls|", showing("controls"));
    add("credits", "|Credits|", showing("credits"));
    add("reset", "|Reset Game|", asking("resetGame"));
    if (canExit()) add("exit", "|Exit|", asking("exitGame"));
}

// Exactly one of the two is visible. Hidden elements don't count as selectable, so the buttons
// below keep their tab indexes either way.
void MainMenu::offerNewOrResume() {
    _resume->getVisual()->isVisible = hasGameToResume();
    _new->getVisual()->isVisible = !hasGameToResume();
}

void MainMenu::onShow(const PopupArguments&) {
    // Decided at each showing, because a game may have been started or reset since the last one.
    offerNewOrResume();
    if (hasGameToResume()) Pondrel::promo().show();
    zarn->inventory().close(/*immediate=*/true);
    zarn->messages().stop();
    zarn->messages().hide();
    zarn->photoAlbum().close();
    zarn->locations().close();
    zarn->hints().close();
    zarn->hud().hide();
    // Saves last, once the inventory, album, map and hints have been closed.
    zarn->save();
}

bool MainMenu::input(const PointerInput& input) {
    if (Screen::input(input)) return true;
    // Reached only when no widget took the input. If the configuration allows it, a release
    // anywhere else then starts the game.
    if (config().closeMainMenuOnPress && input.isRelease()) play();
    return false;
}

} // namespace adventure::menu
