#pragma once

#include "engine/display/display_object.h"

namespace adventure {

/// What one named state of a States prop shows.
struct StateVisual {
    engine::Handle<engine::DisplayObject> object{};
    /// An image state's picture, which its object holds only while the state is current.
    std::optional<engine::ImagePaint> paint{};
    /// What must live for the object to work, such as the player of a film.
    std::shared_ptr<void> workings{};
};
using StateVisuals = std::map<std::string, StateVisual, std::less<>>;

} // namespace adventure
