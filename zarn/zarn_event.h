#pragma once

#include "zarn/types.h"

#include <string>

namespace adventure {

/// Something that happened in one framework object that others may care about.
struct ZarnEvent {
    // clang-format off
    enum class Kind {
        SaveBegan, SaveEnded, LoadBegan, LoadEnded, GameReset,
        RefreshModeFilter, SettingBegan, SettingEnded,
        StageLoaded, FlagSet, PoiJump,
        InventoryPickup, InventoryOpened, InventoryClosed, InventorySelected, InventoryDeselected,
        MessageShown, FlyerMoved, FlyerGroupLocked, HintsOpened, HintsClosed,
        PrePhoto, PostPhoto, PhotoTaken, PhotoDeleted, PhotoPoppedOut,
        PhotoEditing, PhotoDrawing, PhotoCleared, PhotoStopEditing, PhotoEdited,
        PhotoAlbumOpened, PhotoAlbumClosed, FrontendOpened, FrontendClosed,
    };
    // clang-format on

    Kind kind;
    /// The item, photo, flyer group, flag, setting or point of interest that it is about.
    std::string id{};
    /// The stage that was loaded, or the scope of the flag.
    std::string stage{};
    /// The flag's or the setting's new value; valid only while the event is being sent.
    const Json* value = nullptr;
    /// The slot that a flag was set in, when the caller named one.
    std::string slot{};
    /// Where a jump to a point of interest landed.
    Point position{};
    bool isFirstPhoto = false;
};

} // namespace adventure
