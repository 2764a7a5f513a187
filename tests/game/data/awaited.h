#pragma once

#include <set>
#include <string>

namespace test {

/// What is named somewhere and is not in the game yet. Each must leave its list when it arrives.
inline const std::set<std::string> awaitedStages{};

inline const std::set<std::string> awaitedItems{"capsuleWithGlowsticks"};

} // namespace test
