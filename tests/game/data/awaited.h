#pragma once

#include <set>
#include <string>

namespace test {

/// What is named somewhere and is not in the game yet. Each must leave its list when it arrives.
inline const std::set<std::string> awaitedStages{"area1-corridor", "area3", "area4", "area4-alien",
                                                 "credits"};
inline const std::set<std::string> awaitedItems{"alien", "capsule", "capsuleWithGlowsticks",
                                                "divingSuit", "glowsticks"};

} // namespace test
