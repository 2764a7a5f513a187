/*
 * Opens, lays out and closes the photo panel, and passes input either to the canvas, when there is
 * one, or to the grid and its scroller. Opening and some refreshes go through timers held by
 * _pending, so for a moment after open() the album still counts as closed. A layout replaces the
 * whole grid, which is why the grid is checked before use and again after anything that may lay it
 * out. The canvas outlives the panel's closing: it closes the album once it has grown, and opens
 * it again as it shrinks.
 */
#include "zarn/photoAlbum/photo_album.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "zarn/camera/camera.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/grid_scroller.h"
#include "zarn/photoAlbum/photo_canvas.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"
#include "zarn/ui/panel.h"
#include "zarn/ui/scrolling.h"
#include "zarn/ui/ui.h"

#include <algorithm>

namespace adventure {
namespace {

using Kind = ZarnEvent::Kind;
using Pondrel::settings;

constexpr const char* maskPicture = "zarn/assets/images/photoAlbum/mask.jpg";
constexpr double panelHeightShare = 0.9;

Bounds panelBounds() {
    return ui::panelBounds(panelHeightShare);
}

engine::Mask maskOver(const Bounds& panel) {
    // The mask is stretched to the panel: a picture 400 wide over a panel 800 wide is scaled by 2.
    // If its size cannot be read, the scale is 1.
    const Size picture = display().imageSize(maskPicture).value_or(panel.size());
    return {maskPicture, panel.centre(), panel.width() / picture.width,
            panel.height() / picture.height};
}

ui::ScrollBarParams scrollBarFor(const Bounds& panel, const AlbumConfig& config,
                                 const Handle<engine::Group>& parent) {
    const double width = 0.9 * config.photoButtonSize;
    return {.width = width,
            .height = 0.65 * panel.height(),
            .parent = parent,
            .x = panel.xMax - 0.95 * width,
            .y = panel.centre().y + 20,
            .isVisible = false};
}

bool isOverHudButton(Point point) {
    return std::ranges::any_of(zarn->hud().getButtons(), [point](const auto& entry) {
        return entry.second->isShown() && entry.second->contentBounds().contains(point);
    });
}

} // namespace

PhotoAlbum::PhotoAlbum()
    : _visual(display().newGroup()), _gridParent(display().newGroup(_visual)),
      _scroller(std::make_unique<GridScroller>(_config)) {
    hide();
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Defined here because the header only declares the classes that the unique_ptrs delete.
PhotoAlbum::~PhotoAlbum() = default;

void PhotoAlbum::onZarn(const ZarnEvent& event) {
    if (event.kind == Kind::PrePhoto && isOpen()) {
        _wasOpen = true;
        // close() cancels pending work and drops the grid, so the flag is what brings the album
        // back after the photo. Reading it below also clears it, so a photo taken with the album
        // closed does not open it.
        close();
    } else if (event.kind == Kind::PostPhoto && std::exchange(_wasOpen, false)) {
        open();
    } else if ((event.kind == Kind::PhotoDeleted || event.kind == Kind::RefreshModeFilter) &&
               isOpen()) {
        refreshSoon();
    } else if (event.kind == Kind::LoadBegan || event.kind == Kind::FrontendOpened) {
        // The drawing goes to the slot that it was made in, before another can be loaded.
        if (_canvas) _canvas->dismiss();
        _canvas.reset();
        // Needed even when isOpen() is false, since an opening that is still waiting for its timer
        // would otherwise show the album later.
        _pending.cancelAll();
        if (isOpen()) close();
    }
}

void PhotoAlbum::open() {
    if (zarn->frontend().isOpen() || zarn->flags().isSet(Chapters::showingChapterScreen)) return;
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->inventory().close();
    zarn->locations().close();
    zarn->hints().close();

    zarn->input().setCurrentPOISection(std::string(section));
    zarn->hud().registerPointsOfInterest(section);
    platform().timers().performWithDelay(_pending, 1ms, [this] {
        show();
        refresh();
    });
    zarn->dispatch({Kind::PhotoAlbumOpened});
}

void PhotoAlbum::close() {
    _pending.cancelAll();
    hide();
    if (const Stage* stage = zarn->theatre().getCurrentStage()) {
        // Gives the points of interest back to the stage, undoing what open() set.
        zarn->input().setCurrentPOISection(stage->getPOISection());
    }
    _scroller->stop();
    _grid.reset();
    zarn->dispatch({Kind::PhotoAlbumClosed});
}

void PhotoAlbum::reset() {
    _canvas.reset();
    close();
}

void PhotoAlbum::refreshSoon() {
    platform().timers().performWithDelay(_pending, 5ms, [this] { refresh(); });
}

void PhotoAlbum::refresh() {
    // Deleting the last photo ends here, through refreshSoon().
    if (zarn->camera().count() == 0) return close();
    const double scroll = _grid ? _grid->scroll() : 0;
    layOutPanel();
    _grid = std::make_unique<PhotoGrid>(zarn->camera().photos().getPhotoIDs(), _gridParent,
                                        panelBounds(), _config);
    // Besides restoring the position, this creates the thumbnails, which a new grid lacks. If
    // photos have gone, the old position is cut to the new maximum.
    _grid->scrollTo(scroll);
}

void PhotoAlbum::layOutPanel() {
    const Bounds panel = panelBounds();
    const bool isShown = settings().isOn("photoAlbumBackBarEnabled");
    _back = ui::newPanel(_visual, panel.centre(), panel.size());
    zarn->applyModeFilter(_back);
    _back->isVisible = isShown;
    _back->toBack();

    // Without the back panel, thumbnails show and take presses over the whole screen, though the
    // rows are still laid out within the panel's bounds.
    _window = isShown ? panel : display().screen().bounds();
    _gridParent->mask = isShown ? std::optional(maskOver(panel)) : std::nullopt;
    _scrollBar = ui::newScrollBar(scrollBarFor(panel, _config, _visual));
}

void PhotoAlbum::update(double dt) {
    _visual->toFront();
    // A canvas that has finished shrinking drops its visuals from within its own callback; it is
    // destroyed here, when none of its code is running.
    if (_canvas && _canvas->isGone()) _canvas.reset();
    // Runs after the album has moved to the front, so that the canvas ends up above it.
    if (_canvas) return _canvas->update();

    if (isOpen() && _grid && panelBounds() != _grid->window()) refresh();
    // Checked again because refresh() closes the album when no photos are left.
    if (isOpen() && _grid) {
        if (!zarn->frontend().getCurrentPopupName()) _scroller->update(*_grid, dt);
        // When all the rows fit, maxScroll() is 0; the floor of 1 avoids dividing by it.
        _scrollBar->set(_grid->scroll() / std::max(_grid->maxScroll(), 1.0));
    } else if (ui::wheelScroll() != 0 && opensOnScroll()) {
        open();
    }
}

bool PhotoAlbum::opensOnScroll() const {
    const bool hasWheel = Pondrel::device().isDesktop() || Pondrel::device().isWeb();
    return hasWheel && settings().isOn("photoAlbumOpenViaScrollEnabled") &&
           zarn->camera().count() > 0 && !zarn->input().isDisabled() && !zarn->hints().isOpen() &&
           !zarn->locations().isOpen();
}

bool PhotoAlbum::input(const PointerInput& input) {
    if (_canvas) return _canvas->input(input);
    if (!isOpen() || !_grid) return false;
    if (_scroller->isDragging()) {
        _scroller->drag(*_grid, input);
        return true;
    }
    // A button that has scrolled out of the panel cannot be pressed.
    const bool isHiddenPress = input.isPress() && !_window.contains(input.position);
    // Returns at once, as a button may have destroyed the grid. Releases outside the window still
    // go through, so that a button pressed inside it hears of them.
    if (!isHiddenPress && _grid->input(input)) return true;

    if (!pointInScrollArea(input.position) || isOverHudButton(input.position)) return false;
    if (input.isPress()) _scroller->beginDrag(*_grid, input.position);
    return true;
}

bool PhotoAlbum::pointInScrollArea(Point point) const {
    const engine::Screen& screen = display().screen();
    // Taken off both sides: a button size of 50 and a correction of 0.1 give 55, which leaves 890
    // of a safe width of 1000.
    const double margin =
        settings().number("hudButtonSize") * (1 + settings().number("displayOverscanCorrection"));
    return Bounds::around(screen.centre(),
                          {screen.safeArea().width() - 2 * margin, screen.contentHeight()})
        .contains(point);
}

bool PhotoAlbum::tap(const engine::TapEvent& event) {
    if (!isOpen() || !_grid || _canvas || !_window.contains(event.position)) return false;
    const auto photo = _grid->photoAt(event.position);
    if (photo && event.numTaps == 2) openCanvas(*photo);
    // A single tap on a photo is taken too, though it opens nothing.
    return photo.has_value();
}

void PhotoAlbum::button(const Pondrel::ButtonEvent& event) {
    if (event.button != "togglePhotoAlbum" || event.state != ButtonState::JustPressed) return;
    if (zarn->input().isKeyboardDisabled() || zarn->frontend().getCurrentPopupName()) return;
    if (_canvas) {
        // The canvas comes first, as the album is closed behind it; closing the canvas opens the
        // album again.
        closeCanvas();
    } else if (isOpen()) {
        close();
    } else if (zarn->camera().count() > 0) {
        open();
    }
}

void PhotoAlbum::openCanvas(const std::string& photoID) {
    if (!_canvas) _canvas = std::make_unique<PhotoCanvas>(photoID, _config);
}

void PhotoAlbum::closeCanvas() {
    if (_canvas) _canvas->close();
}

} // namespace adventure
