#pragma once

#include <string_view>

namespace Pondrel {

/// A container's account of what it does, printed and added to "pondrel.log" while it is enabled.
struct DataLog {
    bool isEnabled = false;

    void write(std::string_view operation, std::string_view message) const;
    void clear() const;
};

} // namespace Pondrel
