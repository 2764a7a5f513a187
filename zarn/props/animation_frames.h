#pragma once

#include "engine/base/json_fwd.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace adventure {

struct FrameEntry {
    int index = 1;
    /// Multiplies the frame time while this entry shows.
    double speed = 1;
    /// Played each time the entry is shown.
    std::string sound{};
};
using FrameSequence = std::vector<FrameEntry>;

/// The numbered picture files of an animation, and the orders in which it plays them.
struct AnimationFrames {
    /// The sequence of every file in turn.
    static constexpr std::string_view all = "all";

    std::string folder{};
    std::string extension{};
    int frameOffset = 0;
    std::map<std::string, FrameSequence, std::less<>> sequences{};

    static AnimationFrames read(const engine::Json& record, const std::string& stageFolder);

    std::string file(const FrameEntry& entry) const;
};

} // namespace adventure
