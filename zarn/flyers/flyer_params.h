#pragma once

#include "engine/display/group.h"
#include "zarn/types.h"

#include <variant>

namespace adventure {

/// The corner buttons of a free-roaming flyer.
enum class FlyerButton { Close, Rotate, Scale, Delete };

struct FlyerParams {
    /// A picture, shown at one unit for each pixel of its plain file, or a group to take over.
    std::variant<engine::FilePath, Handle<engine::Group>> source{};
    /// A random one when empty.
    std::string name{};
    /// Leaves assembled documents closed, which otherwise open along with this one.
    bool noRelock = false;
    /// Allows pinching and twisting with two fingers.
    bool resizable = false;
    /// Frees it from the panel, and gives it corner buttons.
    bool freeRoaming = false;
    /// Told of the release of any button but Scale. After Close and Delete the flyer is gone.
    std::function<void(FlyerButton)> onButton{};
};

} // namespace adventure
