#pragma once

#include <set>
#include <string>

namespace test {

/// What is named somewhere and is not in the game yet. Each must leave its list when it arrives.
inline const std::set<std::string> awaitedStages{"area5-mainRoom", "area5-mainRoom-torch",
                                                 "area5-shipEntrance",
                                                 "area5-shipEntrance-topOfSteps"};

inline const std::set<std::string> awaitedItems{"capsuleWithGlowsticks"};

} // namespace test
