#pragma once

#include <optional>

namespace engine {

/// A copy of what a map holds under the key, or nothing.
template <typename Map, typename Key>
std::optional<typename Map::mapped_type> lookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

} // namespace engine
