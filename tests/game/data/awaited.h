#pragma once

#include <set>
#include <string>

namespace test {

/// What is named somewhere and is not in the game yet. Each must leave its list when it arrives.
inline const std::set<std::string> awaitedStages{"area1",
                                                 "area2",
                                                 "area2-floorHatch",
                                                 "area2-floorHatch-open",
                                                 "area2-phone-buttons",
                                                 "area2-phone",
                                                 "area2-sofa",
                                                 "area2-vendingMachine",
                                                 "area4",
                                                 "credits"};
inline const std::set<std::string> awaitedItems{"capsule",    "capsuleWithGlowsticks",
                                                "cctvCamera", "divingSuit",
                                                "glowsticks", "spanner",
                                                "vhsTape",    "wheel"};

} // namespace test
