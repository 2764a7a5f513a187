#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pondrel {

/// The values of the string literals of C++ source, with neighbouring literals joined.
std::vector<std::string> stringLiterals(std::string_view source);

} // namespace Pondrel
