#pragma once

#include "engine/base/duration.h"

#include <optional>
#include <string>

namespace adventure {

/// One caption of a series.
struct Message {
    std::string text{};
    std::optional<engine::Duration> delay{};
};

} // namespace adventure
