/*
 * Enlarges one photo, turns the pointer's moves into ink on it, and saves that ink when the photo
 * is left or the game is saved. The state decides what input does: growing leads to Idle, a press
 * from there leads to Drawing or PressedOutside, and Closing is final. Pointer positions are
 * converted to the photo's own units before they reach the drawing, so ink does not depend on the
 * scale at which the photo is shown. Leaving ends in remove(), after which isGone() tells the
 * album to destroy the canvas.
 */
#include "zarn/photoAlbum/photo_canvas.h"

#include "engine/display/display.h"
#include "engine/time/transitions.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/photoAlbum/print.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"
#include "zarn/ui/panel.h"
#include "zarn/ui/ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace adventure {
namespace {

using Kind = ZarnEvent::Kind;
using Pondrel::settings;

constexpr const char* section = "canvas";
constexpr Duration animationTime = 250ms;
constexpr double smallScale = 0.1;
constexpr double outlineWidth = 2;
constexpr double placeholderCornerRadius = 5;
/// Against the buttons of the thumbnails.
constexpr double buttonScale = 1.5;

PhotoStore& photos() {
    return zarn->camera().photos();
}

/// The photo at the content's width, or a blank sheet when its file has gone.
Handle<engine::Shape> newPhoto(const Handle<engine::Group>& parent, const PhotoID& id) {
    const Size screen = display().screen().contentSize();
    auto photo = print::newLayer(parent, photos().getPhotoPath(id), screen);
    if (!photo) {
        photo = display().newRoundedRect(parent, {}, screen, placeholderCornerRadius);
    } else if (const auto pixels = display().imageSize(photos().getPhotoPath(id))) {
        // Keeps the picture's proportions: at a screen width of 1000, a picture of 1920 by 1080
        // becomes 1000 by 563.
        photo->setSize({screen.width, std::round(screen.width * pixels->height / pixels->width)});
    }
    photo->strokeWidth = outlineWidth;
    return photo;
}

std::optional<engine::FilePath> newestNotes(const PhotoID& id) {
    const auto paths = photos().getNotePaths(id);
    // With no notes the drawing starts without an earlier layer.
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

std::string editIndexKey(const PhotoID& id) {
    return "photoEditIndex-" + id;
}

} // namespace

// The order of the members matters: the drawing needs the photo's size, and being added after the
// photo it lies over it. The buttons follow and lie over both.
PhotoCanvas::PhotoCanvas(PhotoID id, const AlbumConfig& config)
    : _id(std::move(id)), _canvasSize(config.canvasSize), _visual(display().newGroup()),
      _photo(newPhoto(_visual, _id)), _drawing(_visual, _photo->size(), newestNotes(_id)) {
    addButton(
        "close", 1, [this] { close(); }, config);
    addButton(
        "clear", -1, [this] { clear(); }, config);

    _placing = placing();
    _visual->setPosition(_placing.centre);
    _visual->setScale(_placing.scale);
    // The final place and scale are set first, and the animation starts from the small scale and
    // returns to them.
    platform().transitions().from(
        _animation, _visual,
        {.time = animationTime, .xScale = smallScale, .yScale = smallScale, .onComplete = [this] {
             onLoad();
         }});

    Stage* stage = zarn->theatre().getCurrentStage();
    if (stage && settings().isOn("stageOutOfFocusBlurEnabled")) stage->effects().blur();
    _editIndex = zarn->flags().get(Flag<int>{editIndexKey(_id)}).value_or(1);
    showNotes(_editIndex);

    // The game is saved as it quits, and must not leave the player's notes behind.
    zarn->events().listen(_owner, [this](const ZarnEvent& event) {
        if (event.kind == Kind::SaveBegan && _hasUnsavedInk) saveNotes();
    });
}

PhotoCanvas::Placing PhotoCanvas::placing() const {
    const engine::Screen& screen = display().screen();
    const double top = ui::topBelowCards(0);
    // On a screen 600 high with cards down to 100, the room is 500 and the centre lies at 350. A
    // photo 625 high at a canvas share of 0.9 then gets a scale of 0.9 * 0.8 = 0.72; a photo that
    // fits the room gets 0.9.
    const double room = screen.contentHeight() - top;
    return {.centre = {screen.centre().x, top + room / 2},
            .scale = _canvasSize * std::min(1.0, room / _photo->height())};
}

void PhotoCanvas::update() {
    _visual->toFront();
    // A card that comes while a stroke is drawn waits for its end, so that the ink stays true.
    if (_state != State::Idle || placing() == _placing) return;
    _placing = placing();
    platform().transitions().to(_animation, _visual,
                                {.time = animationTime,
                                 .easing = engine::Easing::InOutQuad,
                                 .x = _placing.centre.x,
                                 .y = _placing.centre.y,
                                 .xScale = _placing.scale,
                                 .yScale = _placing.scale});
}

/// `side` is 1 for the photo's top right corner and -1 for its top left.
void PhotoCanvas::addButton(const std::string& name, double side, Callback action,
                            const AlbumConfig& config) {
    // Positions are measured from the photo's centre: for a photo of 800 by 450 and an inset of
    // 20, "close" goes to (380, -205) and "clear" to (-380, -205). As children of the visual, the
    // buttons scale with the photo.
    const double inset = config.photoButtonSize;
    auto button =
        ui::newButton({.id = name,
                       .width = buttonScale * inset,
                       .height = buttonScale * inset,
                       .font = config.font,
                       .icon = fmt::format("images/photoAlbum/button-{}-default.png", name),
                       .parent = _visual,
                       .group = &_buttonSet,
                       .onRelease = [action = std::move(action)](const auto&) { action(); },
                       .x = side * (_photo->width() / 2 - inset),
                       .y = inset - _photo->height() / 2});
    zarn->input().registerPointOfInterest(section, button->getVisual(), name + "Button");
    _buttons.push_back(std::move(button));
}

void PhotoCanvas::onLoad() {
    _state = State::Idle;
    zarn->photoAlbum().close();
    // Must follow the album's close(), which sets the section to the stage's.
    zarn->input().setCurrentPOISection(section);
    zarn->hud().hide();
}

bool PhotoCanvas::input(const PointerInput& input) {
    const bool isInside = _visual->contentBounds().contains(input.position);
    if (_state == State::Drawing) {
        continueStroke(input);
    } else if (_state == State::PressedOutside && input.isRelease()) {
        _state = State::Idle;
        // Both press and release must fall outside to close the canvas; sliding back in before
        // letting go cancels it.
        if (!isInside) close();
    } else if (_state == State::Idle) {
        // Buttons are asked before a stroke can begin, so a press on one leaves no ink.
        const bool isOnButton =
            std::ranges::any_of(_buttons, [&](const auto& button) { return button->input(input); });
        if (isOnButton || !input.isPress()) return true;
        if (isInside) {
            beginStroke(input.position);
        } else {
            _state = State::PressedOutside;
        }
    }
    return true;
}

void PhotoCanvas::beginStroke(Point point) {
    zarn->dispatch({.kind = Kind::PhotoDrawing, .id = _id});
    _state = State::Drawing;
    _moves = 0;
    _drawing.beginStroke();
    draw(point);
}

void PhotoCanvas::continueStroke(const PointerInput& input) {
    if (input.isPress()) {
        // A press in mid-stroke means that no release was seen; a new stroke keeps the two from
        // being joined.
        beginStroke(input.position);
    } else if (input.isHeld() || input.isHover()) {
        // With an accuracy of 3, moves 3, 6 and 9 are drawn, besides the press itself. The lower
        // limit of 1 keeps the remainder below from dividing by zero.
        const int accuracy = static_cast<int>(
            std::clamp(settings().number("cameraEditingAccuracy", 1), 1.0, 1000.0));
        if (++_moves % accuracy == 0) draw(input.position);
    } else {
        _state = State::Idle;
        showNotes(_editIndex);
    }
}

void PhotoCanvas::draw(Point point) {
    const Point local = _visual->contentToLocal(point);
    // Points off the photo are dropped but the stroke goes on, so ink that leaves and returns is
    // joined by a straight line.
    if (!Bounds::around({}, _photo->size()).contains(local)) return;
    _drawing.draw(local);
    _hasUnsavedInk = true;
}

void PhotoCanvas::clear() {
    zarn->dispatch({.kind = Kind::PhotoCleared, .id = _id});
    photos().clearNotes(_id);
    // Also forgets the earlier picture, which the next save would otherwise bring back.
    _drawing.clear();
    _hasUnsavedInk = false;
    _editIndex = 1;
    showNotes(0);
}

// Earlier ink shows at an index of 1 or less. The flag keeps the index for the next time this
// photo is enlarged.
void PhotoCanvas::showNotes(int index) {
    _drawing.showEarlier(index <= 1);
    zarn->flags().set(Flag<int>{editIndexKey(_id)}, index, {.silent = true});
}

void PhotoCanvas::saveNotes() {
    const std::int64_t time = photos().nextNoteTime(_id);
    // The store is told of the notes once their file exists. After a failure the ink still counts
    // as unsaved, so the next save of the game tries again.
    if (_drawing.save(photos().getNotePath(_id, time))) {
        photos().saveNotes(_id, time);
        _hasUnsavedInk = false;
    } else {
        zarn->messages().show("|The drawing could not be saved. Is the disk full or read-only?|");
    }
}

void PhotoCanvas::stopEditing() {
    _state = State::Closing;
    // If the photo is still growing, this also calls off onLoad(), which would close the album and
    // hide the HUD after close() has brought them back.
    _animation.cancelAll();
    saveNotes();
    zarn->dispatch({.kind = Kind::PhotoStopEditing, .id = _id});
}

void PhotoCanvas::close() {
    if (_state == State::Closing) return;
    stopEditing();
    zarn->photoAlbum().open();
    zarn->hud().show();
    zarn->dispatch({.kind = Kind::PhotoEdited, .id = _id});
    platform().transitions().to(
        _animation, _visual,
        {.time = animationTime, .xScale = smallScale, .yScale = smallScale, .onComplete = [this] {
             remove();
         }});
}

void PhotoCanvas::dismiss() {
    // A canvas that is already closing has been through stopEditing(), so it is not saved twice.
    if (_state != State::Closing) stopEditing();
    remove();
}

void PhotoCanvas::remove() {
    _visual.reset();
    if (Stage* stage = zarn->theatre().getCurrentStage()) stage->effects().unblur();
}

} // namespace adventure
