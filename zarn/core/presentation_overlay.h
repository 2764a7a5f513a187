#pragma once

#include "engine/display/shape.h"
#include "zarn/types.h"

namespace adventure {

/// A picture laid over the whole game, for trailers and store pages. It does nothing unless its
/// configuration enables it.
class PresentationOverlay {
public:
    PresentationOverlay();

private:
    void enterFrame();

    Point _stageOffset;
    Owned<engine::Shape> _image;
    Owner _owner;
};

} // namespace adventure
