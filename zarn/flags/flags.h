#pragma once

#include "engine/base/json_codec.h"
#include "zarn/flags/flag.h"
#include "zarn/types.h"

namespace Pondrel {
class Container;
class SaveSet;
} // namespace Pondrel

namespace adventure {

/// Names a save slot by its number or its name ("slot3"); by default, the slot in play.
struct Slot {
    Slot() = default;
    Slot(int number) : name("slot" + std::to_string(number)) {}
    Slot(std::string name) : name(std::move(name)) {}

    std::string name;
};

struct FlagOptions {
    Slot slot{};
    /// Prints nothing on the console. The change is still announced.
    bool silent = false;
};

/// The state of the game: named values, kept for each save slot. They reach the disk when the slot
/// is saved, and every change is announced as a ZarnEvent.
class Flags {
public:
    /// When the slot was last saved, in seconds since the epoch.
    static constexpr Flag<long> lastSave{"game-lastSave"};

    Flags();

    /// Nothing when the flag is unset.
    template <typename T>
    std::optional<T> get(const Flag<T>& flag, const Slot& slot = {}) const {
        return engine::json::decode<T>(getInRange(flag, slot));
    }
    bool isSet(const Flag<bool>& flag, const Slot& slot = {}) const {
        return get(flag, slot).value_or(false);
    }
    template <typename T>
    bool is(const Flag<T>& flag, const typename Flag<T>::Value& value,
            const Slot& slot = {}) const {
        return get(flag, slot) == value;
    }
    template <typename T>
    void set(const Flag<T>& flag, const typename Flag<T>::Value& value,
             const FlagOptions& options = {}) {
        setEncoded(
            flag, [&](Json& json) { engine::json::encode(json, value); }, options);
    }
    void unset(const FlagKey& flag, const FlagOptions& options = {});

    /// For flags that data files name. An unset flag is null, and setting null unsets it. What is
    /// read is good until the next change.
    const Json& getJson(const FlagKey& flag, const Slot& slot = {}) const;
    void setJson(const FlagKey& flag, const Json& value, const FlagOptions& options = {});
    const Json& getAll(const Slot& slot = {}) const;

    /// Makes a slot the one in play.
    void load(const Slot& slot);
    /// Stamps the slot with the time and writes it; false when it could not be written.
    bool save(const Slot& slot = {});
    /// The same for the slot in play, whose file is then written with the rest of the set.
    bool save(Pondrel::SaveSet& set);
    /// Empties the slot in play, without writing it.
    void reset();

    std::optional<std::string> exportFlags(const Slot& slot = {}) const;
    bool canImport(const std::string& text) const;
    /// Replaces all the slot's flags. Text that is refused changes nothing.
    bool importFlags(const std::string& text, const Slot& slot = {});

private:
    Pondrel::Container* containerOf(const Slot& slot) const;
    const Json& getInRange(const FlagKey& flag, const Slot& slot) const;
    void setEncoded(const FlagKey& flag, const std::function<void(Json&)>& encode,
                    const FlagOptions& options);
    void registerCommands();

    Slot _current;
    Owner _owner;
};

} // namespace adventure
