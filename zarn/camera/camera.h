#pragma once

#include "zarn/camera/photo_store.h"
#include "zarn/camera/shot_animation.h"
#include "zarn/flags/flags.h"

namespace adventure {

struct PhotoOptions {
    bool hideFlash = false;
    /// Without the animation there is no sound either.
    bool hideAnimation = false;
    bool muteSound = false;
};

/// Where in the game a photo was taken.
struct PhotoData {
    std::string stage{};
    std::string area{};
    std::string location{};
    int chapter = 0;
};

/// The player's camera. It photographs the stage between PrePhoto and PostPhoto, the events on
/// which whatever lies over the stage hides and comes back.
class Camera {
public:
    static constexpr Flag<bool> firstPhotoTaken{"camera-firstPhotoTaken"};

    Camera();
    void postInit();
    void onLoad(const std::string& slotName);
    void update(double dt);
    void reset();

    /// Nothing when the camera cannot be used now, the album is full or the disk refuses the file.
    std::optional<PhotoID> takePhoto(PhotoOptions options = {});
    /// Deletes its drawings too. The record of where it was taken stays.
    void deletePhoto(PhotoID id);
    void deleteAllPhotos();

    PhotoStore& photos() { return _photos; }
    int count() const { return static_cast<int>(_photos.getPhotoIDs().size()); }
    std::optional<PhotoData> getPhotoData(const PhotoID& id) const;
    /// The stage is given by its name or its ID.
    bool hasStageBeenPhotographed(std::string_view stage, const Slot& slot = {}) const;

    /// Whether the player has the camera, in which case this also enables it.
    bool pickedUp();
    bool isCameraItem(std::string_view id) const;
    void enable() { _isDisabled = false; }
    void disable() { _isDisabled = true; }
    bool isDisabled() const { return _isDisabled; }

private:
    explicit Camera(const Json& config);

    bool canShoot() const;
    PhotoID nextFreeID() const;
    /// The picture that was written; empty when it could not be.
    Owned<engine::Shape> expose(const engine::FilePath& file);
    void announce(const PhotoID& id, bool mayBeFirst = true);

    std::vector<std::string> _items;
    std::optional<engine::Effect> _filter;
    PhotoStore _photos;
    ShotAnimation _animation;
    PhotoID _lastPhoto;
    bool _isDisabled = false;
    Owner _owner;
};

} // namespace adventure
