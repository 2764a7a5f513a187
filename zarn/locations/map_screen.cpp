/*
 * Runs the map while it is open: builds its display objects, turns pointer and button input into
 * scrolling, selection and travel, and tears it all down on closing. The presence of the list is
 * what makes the map open, and a held press or a selection refers into that list, so they are
 * dropped together with it. Pointer and controller share one highlight, and each takes it over
 * from the other. Travel closes the map in the middle of input handling, so nothing may touch the
 * list after it.
 */
#include "zarn/locations/map_screen.h"

#include "engine/display/display.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"
#include "zarn/ui/panel.h"
#include "zarn/ui/scrolling.h"

#include <cmath>

namespace adventure {
namespace {

using Pondrel::device;

constexpr const char* section = "locations";
constexpr Size titleBarSize{700, 60};
constexpr double titleFontSize = 28;
/// In fractions of the screen.
constexpr double titleBarY = 0.1;
constexpr double panelHeight = 0.9;

/// It is not drawn: a click outside it closes the map.
Bounds panel() {
    const auto& screen = display().screen();
    return Bounds::around(screen.centre(),
                          {ui::panelWidth(), panelHeight * screen.contentHeight()});
}

/// The centre of the title bar, which keeps below the cards at the top of the screen.
double titleY() {
    // On a screen 1000 high the bar's top would be at 100 - 30 = 70, and its centre at 100 if no
    // card pushes it down.
    const double top = titleBarY * display().screen().contentHeight() - titleBarSize.height / 2;
    return ui::topBelowCards(top) + titleBarSize.height / 2;
}

// The chapter flag counts only while there is a stage.
bool isOpeningRefused() {
    return zarn->frontend().isOpen() || (zarn->theatre().getCurrentStage() &&
                                         zarn->flags().isSet(Chapters::showingChapterScreen));
}

bool isInteractDown() {
    const auto& input = Pondrel::input();
    return input.wasButtonJustPressed("interact") || input.isButtonPressed("interact");
}

std::string pointOfInterestID(int position) {
    return "location" + std::to_string(position);
}

} // namespace

// A refusal comes before any change, so the other screens and the HUD stay as they were.
void MapScreen::open() {
    if (isOpeningRefused()) return;
    zarn->input().setCurrentPOISection(section);
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->inventory().close();
    zarn->photoAlbum().close();
    zarn->hints().close();
    zarn->flyers().removeAllFlyers();
    zarn->hud().hide();
    refresh();
}

// The points of interest go back to the stage's section, if there is a stage.
void MapScreen::close() {
    if (const Stage* stage = zarn->theatre().getCurrentStage()) {
        zarn->input().setCurrentPOISection(stage->getPOISection());
    }
    // Set only if the map closes in mid-press. An ordinary click has already had its press taken
    // by release().
    if (std::exchange(_press, {})) _isFinishingPress = true;
    _selected.reset();
    _canBeClosed = false;
    _list.reset();
    _visual.reset();
    zarn->hud().show();
}

// Leaves the map open whatever it was before, since isOpen() looks at nothing but the list.
void MapScreen::refresh() {
    const auto& screen = display().screen();
    // The press points at a row of the old list, and the selected position may mean another row in
    // the new one. A drag under way ends here, and its release is then ignored.
    _press.reset();
    _selected.reset();
    _visual = display().newGroup();
    display()
        .newRect(_visual, screen.centre(), screen.contentSize())
        ->setFillColour(zarn->modeColour(palette::shade));

    const Point titlePosition{screen.centre().x, titleY()};
    _list.emplace(_visual, _locations, _style, Bounds::around(titlePosition, titleBarSize));
    addTitle(titlePosition);
    // Locked rows are registered too. The IDs follow the positions, as selectLocation() builds the
    // same ID to move the cursor.
    for (int position = 1; const MapThumbnail* thumbnail = _list->at(position); ++position) {
        zarn->input().registerPointOfInterest(section, thumbnail->frame(),
                                              pointOfInterestID(position));
    }
}

void MapScreen::addTitle(Point position) {
    const auto bar =
        display().newImageRect(_visual, mapPicture("worldBar-horizontal.png"), titleBarSize);
    bar->setPosition(position);
    zarn->applyModeFilter(bar);

    const Area* area = _locations.getArea();
    // Without an area, or with a nameless one, the title is a general one.
    const bool isNamed = area && !area->name.empty();
    ui::newLabel(_visual, {.text = isNamed ? area->name : "||Available Locations||",
                           .position = position,
                           .font = _style.font,
                           .fontSize = titleFontSize,
                           .align = engine::Align::Centre,
                           .colour = palette::cream});
}

void MapScreen::update() {
    // Comes before the check for an open map, because the flag matters once the map has closed.
    if (!isInteractDown()) _isFinishingPress = false;
    if (!isOpen()) return;
    // The title's place depends on the cards and the screen's height. When it changes, the list's
    // limits change as well, so everything is rebuilt.
    if (_list && _list->titleBar().centre().y != titleY()) refresh();
    _visual->toFront();
    if (const double step = ui::wheelScroll()) _list->scrollTo(_list->y() + step);
}

// True means that the map has taken the input. Once closed, it goes on taking it until the press
// that was held is let go.
bool MapScreen::input(const PointerInput& input) {
    if (!isOpen()) return _isFinishingPress;
    const Point point = input.position;
    // Moving the pointer off the selected row hands the choice back to the pointer.
    if (_selected && !_list->at(*_selected)->contains(point)) deselectLocation();

    // Returns at once, as the release may have closed the map and destroyed the list.
    if (input.isRelease()) {
        release(point);
        return true;
    }
    if (input.isPress()) {
        press(point);
    } else if (_press) {
        // Measured from where the press began: pressed at 300 with the list at 100, a pointer at
        // 260 puts the list at 60. Being stopped at a limit therefore adds up no error.
        _list->scrollTo(_press->listY + point.y - _press->pointerY);
    }
    // A pressed row keeps the highlight even when the pointer drifts over another.
    _list->highlightOnly(_press && _press->thumbnail ? _press->thumbnail
                                                     : _list->unlockedAt(point));
    return true;
}

void MapScreen::press(Point point) {
    for (MapThumbnail& thumbnail : _list->thumbnails()) thumbnail.setPressed(false);
    _press = {.pointerY = point.y, .listY = _list->y(), .thumbnail = _list->unlockedAt(point)};
    if (_press->thumbnail) _press->thumbnail->setPressed(true);
}

void MapScreen::release(Point point) {
    // Taken out first, so that close() does not find a press still held.
    const auto press = std::exchange(_press, {});
    // A press from before the map opened is not the map's to finish.
    if (!press) return;
    _list->highlightOnly(nullptr);
    if (press->thumbnail) press->thumbnail->setPressed(false);

    // It is the list's movement that counts, not the pointer's. With a margin of 10, a move of 4
    // is a click and one of 10 a drag. The test for more than 0 keeps clicks working with a margin
    // of 0.
    const double moved = std::abs(_list->y() - press->listY);
    if (moved > 0 && moved >= _style.draggingMargin) return;
    if (press->thumbnail) {
        travelTo(*press->thumbnail);
    } else if (!panel().contains(point)) {
        closeByClickOutside();
    }
}

void MapScreen::closeByClickOutside() {
    // On the console the exchange gives false the first time and true the next, so the second
    // click goes through. close() resets it for the next opening.
    if (device().isConsole() && !std::exchange(_canBeClosed, true)) return;
    zarn->hud().pressButton("locations");
}

// After this the thumbnail and the list may be gone. A locked row has no ID and leads nowhere.
void MapScreen::travelTo(const MapThumbnail& thumbnail) {
    // A copy, as the thumbnail goes when the map closes.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    if (const auto id = thumbnail.id()) _locations.changeLocation(*id);
}

void MapScreen::button(const Pondrel::ButtonEvent& event) {
    if (event.state != ButtonState::JustPressed) return;
    const std::string& action = event.button;
    if (action == "toggleLocations") {
        if (_locations.disabled() || zarn->input().isKeyboardDisabled()) return;
        isOpen() ? close() : open();
    } else if (action.starts_with("navigation") && isOpen()) {
        navigate(action);
    } else if (action == "cancel") {
        // With a selection, the first cancel drops it and the next one closes the map.
        _selected ? deselectLocation() : close();
    } else if (action == "select" && _selected) {
        // A selection implies an open map, as close() and refresh() both clear it.
        travelTo(*_list->at(*_selected));
    }
}

// Left and right wrap round, while up and down stop at the ends. With 5 unlocked, right from 5
// gives 6 and so 1, and left from 1 gives 0 and so 5. With no selection the count starts at 0, so
// right picks the first and left the last.
void MapScreen::navigate(std::string_view action) {
    if (Pondrel::input().isButtonPressed("manualCursorMovement")) return;
    const int last = _locations.countAvailable();
    int position = _selected.value_or(0);
    if (action.ends_with("right")) ++position;
    if (action.ends_with("left")) --position;
    if (action.ends_with("up")) position = std::max(position - _style.rows, 1);
    if (action.ends_with("down")) position = std::min(position + _style.rows, last);
    selectLocation(position > last ? 1 : position < 1 ? last : position);
}

void MapScreen::selectLocation(int position) {
    const MapThumbnail* thumbnail = isOpen() ? _list->at(position) : nullptr;
    if (!thumbnail) return;
    _selected = position;
    _list->highlightOnly(thumbnail);
    _list->reveal(*thumbnail);
    // The cursor goes along, so that the two never point at different places.
    zarn->input().jumpToPointOfInterest({pointOfInterestID(position), thumbnail->frame()});
}

void MapScreen::deselectLocation() {
    // Without a selection the highlight belongs to the pointer, and is left alone.
    if (std::exchange(_selected, {})) _list->highlightOnly(nullptr);
}

} // namespace adventure
