#pragma once

#include "engine/display/display_object.h"

namespace Pondrel::Utilities {

/// Makes a button of an object: it swallows every touch and tap on it, and calls back when a touch
/// that began on it is released there.
void whenPressed(const engine::Handle<engine::DisplayObject>& object, engine::Callback onPressed);

} // namespace Pondrel::Utilities
