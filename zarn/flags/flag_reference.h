#pragma once

#include "engine/base/json.h"
#include "zarn/types.h"

namespace adventure {

/// How a configuration file names a flag, and a value that it waits for.
struct FlagReference {
    /// Nothing unless the record is an object.
    static std::optional<FlagReference> read(const Json& record) {
        if (!record.is_object()) return std::nullopt;
        FlagReference reference{.value = engine::json::at(record, "value")};
        engine::json::read(record, "name", reference.name);
        engine::json::read(record, "stage", reference.stage);
        return reference;
    }

    std::string name{};
    /// Empty for a flag of the whole game.
    std::string stage{};
    Json value{};
};

} // namespace adventure
