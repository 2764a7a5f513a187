#pragma once

#include <set>
#include <string>

namespace test {

/// Stages that are named somewhere and that the game does not have yet. Each must leave this list
/// when it arrives.
inline const std::set<std::string> awaitedStages{};

} // namespace test
