#pragma once

#include <string>

namespace adventure {

/// The figures that the "debugMenu" settings ask for, a topic to a line.
std::string describeStatistics();

} // namespace adventure
