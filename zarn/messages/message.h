#pragma once

#include "engine/base/duration.h"
#include "engine/base/json_fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace adventure {

/// One caption of a series.
struct Message {
    std::string text{};
    /// The pause after the caption before it; by default that between sentences.
    std::optional<engine::Duration> delay{};
};

/// Captions as data files give them: a text, a record of `text` and `delay`, or a list of either.
std::vector<Message> readMessages(const engine::Json& value);

} // namespace adventure
