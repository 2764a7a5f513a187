#pragma once

#include "engine/base/owner.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pondrel {

/// The names given to timers or transitions, and who started each. A name stays taken after the
/// thing has run its course, until it is removed or its owner goes.
template <typename Id>
class NameRegistry {
public:
    /// Generated names are the prefix and a number.
    explicit NameRegistry(std::string prefix) : _prefix(std::move(prefix)) {}

    /// Registers under the name, or under a new one when that is empty, and gives the name.
    std::string add(const engine::Owner& owner, Id id, std::string name) {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.owner.isAlive(); });
        if (name.empty()) name = unusedName();
        _entries[name] = {id, owner.lifetime()};
        return name;
    }

    void remove(std::string_view name) { _entries.erase(std::string(name)); }

    std::optional<Id> get(std::string_view name) const {
        const auto found = _entries.find(name);
        if (found == _entries.end() || !found->second.owner.isAlive()) return std::nullopt;
        return found->second.id;
    }

    bool isHeldBy(const engine::Owner& owner, std::string_view name) const {
        return get(name) && _entries.find(name)->second.owner == owner.lifetime();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : _entries) {
            if (entry.owner.isAlive()) names.push_back(name);
        }
        return names;
    }

private:
    struct Entry {
        Id id{};
        engine::Lifetime owner{};
    };

    /// Counted, not drawn, so that naming a timer does not disturb the game's random numbers.
    std::string unusedName() {
        while (true) {
            std::string name = _prefix + std::to_string(++_generated);
            if (!_entries.contains(name)) return name;
        }
    }

    std::string _prefix;
    std::size_t _generated = 0;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Pondrel
