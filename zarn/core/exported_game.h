#pragma once

#include "zarn/types.h"

#include <optional>
#include <string>

namespace adventure {

/// A whole game as it travels to and from the web service: three texts, each made and read by the
/// store it comes from.
struct ExportedGame {
    std::string flags;
    std::string inventory;
    std::string settings;

    /// The record to upload, stamped with the time.
    Json toPayload() const;
    /// Nothing when a downloaded record has the wrong shape.
    static std::optional<ExportedGame> fromPayload(const Json& payload);
};

} // namespace adventure
