#pragma once

#include "zarn/camera/photo_store.h"

namespace adventure {

/// Closes the album and lays a copy of the photo over the stage, as a loose document that can be
/// moved, turned and resized. Its bin deletes the photo itself.
void popOutPhoto(const PhotoID& id);

} // namespace adventure
