#pragma once

#include "zarn/types.h"

#include <map>
#include <string>
#include <vector>

namespace adventure {

/// A document that can be opened by name.
struct FlyerDefinition {
    std::string path{};
    /// Moves the picture to the right within its flyer.
    double contentOffset = 0;
    /// Added to the left and right edges when the flyer is held inside the panel.
    double leftOffset = 0;
    double rightOffset = 0;
};

/// Where two pieces of a torn document meet.
struct FlyerJoint {
    std::string primary{};
    /// The piece that follows the primary one.
    std::string secondary{};
    /// From the primary's centre to the secondary's.
    Point offset{};
};

/// The contents of flyers.cfg.
struct FlyersConfig {
    static FlyersConfig read();

    std::map<std::string, FlyerDefinition, std::less<>> flyers{};
    std::map<std::string, std::vector<FlyerJoint>, std::less<>> groups{};
    /// How near to its place a piece must lie to join; at 0 nothing ever joins.
    double marginOfError = 0;
};

} // namespace adventure
