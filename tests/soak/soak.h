#pragma once

#include <cstdlib>
#include <string_view>

namespace test {

/// Whether the full forms of these tests are wanted (`./check --long`), rather than the short ones
/// that every check runs.
inline bool isLong() {
    const char* value = std::getenv("KELVANE_LONG");
    return value && !std::string_view(value).empty() && std::string_view(value) != "0";
}

/// The short form's count, or the long form's.
inline int shortOrLong(int brief, int full) {
    return isLong() ? full : brief;
}

} // namespace test
