#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/camera/photo_store.h"
#include "zarn/types.h"

/// The parts that a photo is shown with, in the album and out of it.
namespace adventure::print {

/// The card shows this much larger than the photo on it.
inline constexpr Point cardScale{1.1, 1.2};

Handle<engine::Shape> newCard(const Handle<engine::Group>& parent, Size photoSize);
/// The grey line around a photo. It is blank white until a picture is laid over it.
Handle<engine::Shape> newFrame(const Handle<engine::Group>& parent, Size photoSize);

/// The files that show a photo, from the bottom up: itself, and its newest drawing if it has one.
std::vector<engine::FilePath> layersOf(const PhotoID& id);
/// Empty when the file has gone.
Handle<engine::Shape> newLayer(const Handle<engine::Group>& parent, const engine::FilePath& file,
                               Size size);

struct StampOptions {
    /// Which of the photo's corners it sits in: 0 or 1 on each axis.
    Point corner{};
    double fontSize = 0;
    /// The text shrinks to keep within this.
    double maxWidth = 0;
};
Handle<engine::Group> newStamp(const Handle<engine::Group>& parent, Size photoSize,
                               const std::string& text, const StampOptions& options);
std::string timeOf(const PhotoID& id);

} // namespace adventure::print
