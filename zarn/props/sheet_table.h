#pragma once

#include "engine/base/json_fwd.h"
#include "engine/display/sprite.h"

#include <map>

namespace adventure {

/// Where the frames lie in a sprite sheet, and what they are called. It is kept beside the picture:
/// "fan/anim.json" for "fan/anim.webp", and serves that picture's variants of every scale.
class SheetTable {
public:
    /// Nothing, and reported, when the picture has no table.
    static std::optional<SheetTable> load(const std::string& picturePath);

    const engine::ImageSheet& getSheet() const { return _sheet; }
    /// The place in the sheet, from 1, of the frame with a name such as "3@4x".
    std::optional<int> getFrameIndex(const std::string& name) const;
    /// The frames named "1@4x", "2@4x" and so on, as far as the sheet has frames.
    std::vector<int> framesInNameOrder() const;

private:
    engine::ImageSheet _sheet;
    std::map<std::string, int> _frameIndex;
};

/// A sheet from its options: either a list of `frames`, or the `width` and `height` of `numFrames`
/// equal cells, each within a `border`. Without a number, the cells fill the picture.
engine::ImageSheet readImageSheet(const std::string& picturePath, const engine::Json& options);

} // namespace adventure
