/*
 * Builds one photo of the album as a stack of display objects: card, frame, picture layers,
 * buttons and stamps. The constructor makes all of these except the pictures. update() loads those
 * when the card comes onto the screen and unloads them when it leaves, with _developed recording
 * which files to unload. Pointer input goes to the buttons, which open the editing canvas, ask
 * before deleting, or pop the photo out.
 */
#include "zarn/photoAlbum/photo_thumbnail.h"

#include "engine/display/display.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/language/language.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/photoAlbum/pop_out.h"
#include "zarn/photoAlbum/print.h"
#include "zarn/ui/ui.h"

#include <fmt/core.h>

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::settings;

/// From the photo's edges to a button's centre, in button sides.
constexpr double buttonInset = 0.6;
constexpr double buttonAlpha = 0.75;
/// Of the photo's height.
constexpr double stampSize = 0.05;
constexpr double dyslexicStampScale = 0.85;

void edit(const PhotoID& id) {
    zarn->photoAlbum().openCanvas(id);
    zarn->dispatch({.kind = ZarnEvent::Kind::PhotoEditing, .id = id});
}

void askToDelete(const PhotoID& id) {
    // The answer arrives through a callback, so the lambda keeps its own copy of the id rather
    // than the reference. Any answer but popupYes leaves the photo alone.
    zarn->frontend().showPopup("deletePhoto", [id](int answer) {
        zarn->hud().show();
        if (answer == popupYes) zarn->camera().deletePhoto(id);
    });
    zarn->hud().show();
}

// Gives nothing when the photo's data, its area or its location cannot be found, and then no place
// is stamped. An area and location that share a name are written once, so "Harbour" does not
// become "Harbour - Harbour".
std::optional<std::string> placeOf(const PhotoID& id) {
    const auto data = zarn->camera().getPhotoData(id);
    if (!data) return std::nullopt;
    const auto* area = zarn->locations().getAreaFromID(data->area);
    const auto* location = zarn->locations().getLocationFromID(data->location);
    if (!area || !location) return std::nullopt;
    if (area->name == location->name) return zarn->language().translate(area->name);
    return zarn->language().translate(area->name) + " - " +
           zarn->language().translate(location->name);
}

} // namespace

PhotoThumbnail::PhotoThumbnail(PhotoID id, const Handle<engine::Group>& parent, Point centre,
                               Size size, const AlbumConfig& config)
    : _id(std::move(id)), _size(size), _visual(display().newGroup(parent)) {
    _visual->setPosition(centre);
    _card = print::newCard(_visual, size);
    print::newFrame(_visual, size);
    // Made before the buttons and stamps, so that pictures added to it later still lie beneath
    // them.
    _layers = display().newGroup(_visual);

    // The setting can shrink the buttons but not enlarge them: with a photoButtonSize of 40, a
    // scale of 0.5 gives 20 and a scale of 2 still gives 40.
    const double side =
        config.photoButtonSize * std::min(settings().number("photoAlbumScale", 1), 1.0);
    // For a photo 400 wide and a side of 40 this is 200 - 24 = 176, so the button ends 4 short of
    // the photo's edge.
    const double right = size.width / 2 - buttonInset * side;
    addButton("edit", side, right, edit);
    addButton("delete", side, -right, askToDelete);
    addButton("popout", side, 0, popOutPhoto);
    addStamps();
}

PhotoThumbnail::~PhotoThumbnail() {
    // Runs while _layers still exists, and unloads whatever is still showing.
    clear();
}

void PhotoThumbnail::addButton(const std::string& name, double side, double x,
                               void (*action)(const PhotoID&)) {
    auto button =
        ui::newButton({.id = name,
                       .width = side,
                       .height = side,
                       .icon = fmt::format("images/photoAlbum/button-{}-default.png", name),
                       .parent = _visual,
                       .onRelease = [action, id = _id](const std::string&) { action(id); },
                       .x = x,
                       .y = _size.height / 2 - buttonInset * side,
                       .alpha = buttonAlpha});
    // The id sets this name apart from those of the other thumbnails, which register the same
    // three buttons in the same section.
    zarn->input().registerPointOfInterest(PhotoAlbum::section, button->getVisual(),
                                          name + "Button-" + _id);
    _buttons.push_back(std::move(button));
}

void PhotoThumbnail::addStamps() {
    const bool isDyslexic = settings().isOn("accessibilityOpenDyslexicFontEnabled");
    const double fontSize = _size.height * stampSize * (isDyslexic ? dyslexicStampScale : 1);
    // Stamped first, as its width decides the room left for the place. On a photo 400 wide, a time
    // stamp of 120 leaves 400 - 120 - 1 = 279.
    const auto time =
        print::newStamp(_visual, _size, print::timeOf(_id), {{0, 0}, fontSize, _size.width});
    if (const auto place = placeOf(_id)) {
        print::newStamp(_visual, _size, *place,
                        {{1, 0}, fontSize, _size.width - time->width() - 1});
    }
}

// Tests the card, so the border around the photo counts as well.
bool PhotoThumbnail::contains(Point point) const {
    return _card->contentBounds().contains(point);
}

bool PhotoThumbnail::input(const PointerInput& input) {
    // Stops at the first button that answers true; those after it do not see the input.
    return std::ranges::any_of(_buttons, [&](const auto& button) { return button->input(input); });
}

void PhotoThumbnail::update() {
    isOnScreen() ? develop() : clear();
}

// Looks at the vertical extent alone. A card that just touches the top or bottom edge counts as on
// the screen.
bool PhotoThumbnail::isOnScreen() const {
    const Bounds bounds = _card->contentBounds();
    return bounds.yMax >= 0 && bounds.yMin <= display().screen().contentHeight();
}

void PhotoThumbnail::develop() {
    // layersOf() names at least the photo itself, so this guard holds from the first call until
    // clear(), even when a file was missing. Without it, every update() would stack more layers.
    if (!_developed.empty()) return;
    _developed = print::layersOf(_id);
    for (const auto& file : _developed) print::newLayer(_layers, file, _size);
}

// The pictures leave the display before their files are unloaded. The exchange empties the list,
// so further calls off the screen unload nothing and the next develop() starts afresh.
void PhotoThumbnail::clear() {
    _layers->removeChildren();
    for (const auto& file : std::exchange(_developed, {})) display().unload(file);
}

} // namespace adventure
