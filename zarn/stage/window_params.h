#pragma once

#include "zarn/types.h"

#include <optional>
#include <string>

namespace adventure {

/// How a stage is shown as a window over another. What is not given comes from its own data.
struct WindowParams {
    /// From a record such as a prop's `window`.
    static WindowParams read(const Json& record);

    std::string name{};
    /// Blurs the stage below, takes all input, and closes at a click outside it.
    bool modal = false;
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> z{};
    std::optional<double> xScale{};
    std::optional<double> yScale{};
};

} // namespace adventure
