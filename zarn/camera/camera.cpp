/*
 * Turns the screen into a saved photo, records where it was taken, and tells the rest of the game.
 * takePhoto() checks that shooting is allowed, finds a free ID, has expose() capture and save the
 * picture, and only then lists the photo. The animation takes over the picture and announces the
 * photo when it is done; with animations off, the announcement comes at once. The record of each
 * photo and the set of photographed stages are kept in flags, apart from the photo list, so they
 * outlast a deleted photo.
 */
#include "zarn/camera/camera.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/audio/audio.h"
#include "zarn/chapters/chapters.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/props/visual_record.h"
#include "zarn/stage/stage.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;
using Kind = ZarnEvent::Kind;
using Pondrel::device;
using Pondrel::settings;
using Pondrel::terminal;

constexpr FlagKey metadataFlag{.name = "metadata-photos"};
constexpr Flag<std::set<std::string>> photographedStages{"camera-photographedStages"};
constexpr double lowestQuality = 0.1;
constexpr double highestQuality = 8;

/// The console's quality is a share of its screen's pixels; elsewhere it is pixels to the unit.
double pixelsPerUnit() {
    const double quality =
        std::clamp(settings().number("cameraPhotoQuality", 1), lowestQuality, highestQuality);
    // With a quality of 0.5 and a screen of 2 pixels to the unit, the console gets 1 and other
    // devices 0.5.
    return device().isConsole() ? quality * display().screen().pixelsPerUnit() : quality;
}

Handle<engine::Shape> captureScreen() {
    const engine::Screen& screen = display().screen();
    const engine::Display::Subject subject{.what = screen.bounds(),
                                           .pixelsPerUnit = pixelsPerUnit()};
    if (!device().willGPUHaveIssuesWithCaptures()) return display().capture(subject);

    // Where direct captures are unreliable, the screen is saved to a temporary file and loaded
    // back as a picture. The file is removed once the picture has been made from it.
    const engine::FilePath scratch{fmt::format("{}.jpg", platform().clock().unixTime()),
                                   engine::Root::Temporary};
    if (!display().save(subject, scratch)) return {};
    const auto picture = display().newImageRect({}, scratch, screen.contentSize());
    picture->setPosition(screen.centre());
    Pondrel::files().remove(scratch);
    return picture;
}

void recordMetadata(const PhotoID& id, const Stage& stage) {
    // Starts from the existing table, because the flag is written back whole and earlier photos
    // would otherwise lose their records.
    Json table = json::members(zarn->flags().getJson(metadataFlag));
    table[id] = {{"time", timeOfPhoto(id)},
                 {"stage", stage.getID()},
                 {"area", zarn->locations().getAreaID().value_or("")},
                 {"location", zarn->locations().getLocation().value_or("")},
                 {"chapter", zarn->chapters().getCurrent()}};
    zarn->flags().setJson(metadataFlag, table, {.silent = true});
}

void markPhotographed(const std::string& stageID) {
    auto stages = zarn->flags().get(photographedStages).value_or(std::set<std::string>());
    stages.insert(stageID);
    zarn->flags().set(photographedStages, stages);
}

} // namespace

Camera::Camera() : Camera(readConfig("camera")) {}

Camera::Camera(const Json& config)
    : _filter(readShader(json::at(config, "filter"))), _animation(json::at(config, "display")) {
    json::read(config, "items", _items);
    const auto command = [this](const Pondrel::Arguments&) {
        // The terminal has to be gone before the capture, which happens within this same call, so
        // it cannot be hidden gradually.
        terminal().hide(/*instant=*/true);
        takePhoto();
        terminal().show(/*instant=*/true);
    };
    terminal().registerCommand(_owner, "takePhoto", command,
                               "Take a photo using the Vorlix Camera.");
}

void Camera::postInit() {
    _photos.load({});
}

void Camera::onLoad(const std::string& slotName) {
    // Ends any flight still under way before the list of photos is replaced.
    _animation.cancel();
    _photos.load(slotName);
}

void Camera::update(double) {
    _animation.toFront();
    const bool isAskedFor =
        Pondrel::input().wasButtonJustPressed("takePhoto") && !zarn->input().isKeyboardDisabled();
    // Pressing the button needs a camera item, while the terminal command goes straight to
    // takePhoto().
    if (isAskedFor && pickedUp()) takePhoto();

    if (_animation.isFlying() && zarn->photoAlbum().isOpen()) {
        // The album was opened in mid-flight, so the photo is announced now instead of at the
        // landing.
        _animation.removeCopy();
        // A player who has found the album need not be told about it.
        announce(_lastPhoto, /*mayBeFirst=*/false);
    }
}

void Camera::reset() {
    _animation.cancel();
    zarn->flags().unset(photographedStages, {.silent = true});
    deleteAllPhotos();
}

bool Camera::canShoot() const {
    const bool isStageCovered = zarn->frontend().isOpen() ||
                                zarn->frontend().getCurrentPopupName() ||
                                zarn->photoAlbum().hasCanvas();
    return !_isDisabled && !isStageCovered && zarn->theatre().getCurrentStage() &&
           !zarn->flags().isSet(Chapters::showingChapterScreen);
}

std::optional<PhotoID> Camera::takePhoto(PhotoOptions options) {
    if (!canShoot()) return std::nullopt;
    // A limit of 0 or less means none. With a limit of 50, the photo taken at a count of 49 is the
    // last.
    if (const double limit = settings().number("photoAlbumMaxPhotos", -1);
        limit > 0 && count() >= limit) {
        zarn->frontend().showPopup("hitPhotoLimit", [](int) { zarn->hud().show(); });
        return std::nullopt;
    }

    PhotoID id = nextFreeID();
    // An empty picture means that nothing was saved, so the ID is not added to the list.
    auto picture = expose(_photos.getPhotoPath(id));
    if (!picture) {
        zarn->messages().show("|The photo could not be saved. Is the disk full or read-only?|");
        return std::nullopt;
    }
    _photos.addPhoto(id);
    // update() needs this if the album opens before the flight is over.
    _lastPhoto = id;

    if (!options.hideFlash && settings().isOn("graphicsScreenFlashesEnabled") &&
        settings().isOn("cameraFlashEnabled")) {
        // Comes after expose(), so the flash is not in the picture.
        _animation.flash();
    }
    if (!options.hideAnimation && settings().isOn("cameraAnimationsEnabled")) {
        // The sound belongs to the flight and is left out when animations are off.
        if (!options.muteSound && settings().isOn("cameraSoundsEnabled"))
            zarn->audio().play("hud-takePhoto");
        _animation.fly(std::move(picture), [this, id] { announce(id); });
    } else {
        picture.reset();
        announce(id);
    }

    terminal().print("Photo taken: " + id);
    if (Stage* stage = zarn->theatre().getCurrentStage()) {
        // Copied before the scripts run, so that nothing below relies on the stage still being
        // there afterwards.
        const std::string stageID = stage->getID();
        recordMetadata(id, *stage);
        stage->callScripts(&StageScript::onPhotoTaken, id);
        // Marked after the scripts, so during onPhotoTaken hasStageBeenPhotographed() still tells
        // whether there was an earlier photo of this stage.
        markPhotographed(stageID);
    }
    return id;
}

/// A deleted photo keeps its ID, since a copy of it may still lie on the stage.
PhotoID Camera::nextFreeID() const {
    // IDs are times in seconds. A second photo within the same second moves on by one, from 1000
    // to 1001, until neither a record nor a file has that ID.
    for (std::int64_t time = platform().clock().unixTime();; ++time) {
        const PhotoID id = std::to_string(time);
        if (!getPhotoData(id) && !Pondrel::files().exists(_photos.getPhotoPath(id))) return id;
    }
}

Owned<engine::Shape> Camera::expose(const engine::FilePath& file) {
    Pondrel::cursor().hide();
    // An earlier photo still flying across the screen would otherwise be captured too.
    _animation.cancel();
    zarn->dispatch({Kind::PrePhoto});

    Owned<engine::Shape> picture = captureScreen();
    if (_filter && !device().isConsole()) zarn->applyFilter(picture, *_filter);
    // The empty picture is how takePhoto() learns that saving failed.
    if (!display().save({.what = picture, .pixelsPerUnit = pixelsPerUnit()}, file)) picture.reset();

    if (!settings().isOn("cursorDisabled") && !zarn->shouldCursorBeHidden())
        Pondrel::cursor().show();
    // Sent after a failure too, so what listeners changed for PrePhoto can be undone.
    zarn->dispatch({Kind::PostPhoto});
    return picture;
}

void Camera::announce(const PhotoID& id, bool mayBeFirst) {
    const bool isFirst = !zarn->flags().isSet(firstPhotoTaken);
    // Set before the event goes out and whatever mayBeFirst says, so a photo announced with false
    // still uses up the first time.
    if (isFirst) zarn->flags().set(firstPhotoTaken, true);
    zarn->dispatch({.kind = Kind::PhotoTaken, .id = id, .isFirstPhoto = isFirst && mayBeFirst});
}

// Takes the ID by value, since a reference into the photo list could be left dangling by the
// deletion.
void Camera::deletePhoto(PhotoID id) {
    _photos.clearNotes(id);
    _photos.deletePhoto(id);
    zarn->dispatch({.kind = Kind::PhotoDeleted, .id = std::move(id)});
}

void Camera::deleteAllPhotos() {
    // Loops over a copy, because deletePhoto() changes the list.
    for (const PhotoID& id : std::vector(_photos.getPhotoIDs())) deletePhoto(id);
    terminal().print("Deleting all photos.");
}

std::optional<PhotoData> Camera::getPhotoData(const PhotoID& id) const {
    const Json& record = json::at(zarn->flags().getJson(metadataFlag), id);
    // Needs only the record, so a deleted photo can still be looked up. Fields missing from it
    // keep their defaults.
    if (!record.is_object()) return std::nullopt;
    PhotoData data;
    json::read(record, "stage", data.stage);
    json::read(record, "area", data.area);
    json::read(record, "location", data.location);
    json::read(record, "chapter", data.chapter);
    return data;
}

// Answers from the given slot's flags, so deleting a stage's photos does not change the result.
bool Camera::hasStageBeenPhotographed(std::string_view stage, const Slot& slot) const {
    const std::string stageID = FlagKey{.stage = stage}.scope();
    return json::isSet(json::at(zarn->flags().getJson(photographedStages, slot), stageID));
}

// More than a question: it also enables the camera once one of its items has been picked up. With
// no items configured it answers false.
bool Camera::pickedUp() {
    const bool isHeld = std::ranges::any_of(
        _items, [](const std::string& id) { return zarn->inventory().hasItemBeenPickedUp(id); });
    if (isHeld) enable();
    return isHeld;
}

bool Camera::isCameraItem(std::string_view id) const {
    return std::ranges::find(_items, id) != _items.end();
}

} // namespace adventure
