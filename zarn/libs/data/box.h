#pragma once

#include "engine/base/json.h"

namespace Pondrel {

/// One named map of a container, with the header that is stored beside it.
class Box {
public:
    static constexpr double version = 0.1;

    /// A new, empty box.
    explicit Box(std::string_view name);
    /// Whether a value has the shape of what `record` gives.
    static bool isRecord(const engine::Json& value);
    /// Takes a stored record as it is, without verifying its checksum.
    static Box fromRecord(const engine::Json& record);

    const engine::Json& data() const { return _data; }
    /// Null removes the key.
    void set(std::string_view key, engine::Json value);
    /// Leaves the header as it is.
    void wipe();

    engine::Json record() const;
    std::string hash() const;
    bool isAuthentic() const;

private:
    Box() = default;
    engine::Json header() const;

    engine::Json _data = engine::Json::object();
    engine::Json _header = engine::Json::object();
    /// A box may be set every frame, so its checksum is only worked out when someone looks.
    bool _isChecksumStale = false;
};

} // namespace Pondrel
