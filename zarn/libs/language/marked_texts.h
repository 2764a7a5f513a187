#pragma once

#include <set>
#include <string>
#include <vector>

/// Finds the texts between vertical bars, as they will be when the game runs.
namespace Pondrel::MarkedTexts {

inline constexpr char marker = '|';

/// From the resources whose paths hold one of `includes` and none of `excludes`; both add to the
/// built-in lists.
std::set<std::string> collect(std::vector<std::string> includes, std::vector<std::string> excludes);

} // namespace Pondrel::MarkedTexts
