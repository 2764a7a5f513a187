#pragma once

#include "engine/base/duration.h"
#include "engine/base/json_fwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pondrel {

/// The player's settings: the defaults that ship in "settings.ini", overlaid with the changes kept
/// in a file of the same name among the documents. Reading one is cheap enough for every frame.
class Settings {
public:
    struct Params {
        char separator = ':';
    };
    /// Whether a change is written at once, or left for the next `save`.
    enum class Save { Now, Later };
    enum class Encoding { Plain, Base64 };

    Settings();
    ~Settings();

    /// Reads the defaults, then the player's file.
    void init() { init(Params{}); }
    void init(Params params);

    /// Null when the key has neither a change nor a default.
    const engine::Json& get(std::string_view key) const;
    bool is(std::string_view key, const engine::Json& value) const;

    /// Each of these gives its fallback for a setting that is absent or of another type.
    bool isOn(std::string_view key, bool fallback = false) const;
    double number(std::string_view key, double fallback = 0) const;
    /// For a setting kept in milliseconds.
    engine::Duration duration(std::string_view key, engine::Duration fallback = {}) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;

    /// Null takes the change back, so that the default applies again. Like `reset` and `save`, it
    /// answers false when the file had to be written and could not be. A key that the file could
    /// not hold (empty, or with the separator or a control character in it) is refused, with false.
    bool set(std::string_view key, const engine::Json& value, Save when = Save::Now);
    /// Takes back every change.
    bool reset(Save when = Save::Now);
    bool reset(const std::vector<std::string>& keys, Save when = Save::Now);
    /// Writes the player's file, if anything has changed since it was last written.
    bool save();

    /// Every setting, as a JSON object.
    std::string exportAll(Encoding encoding = Encoding::Plain) const;
    /// Merges an export, leaving out malformed keys and values of the wrong type. The values are in
    /// force at once, and reach the file with its next write.
    bool importAll(std::string_view text, Encoding encoding = Encoding::Plain);
    /// Whether `importAll` would take the text.
    static bool canImport(std::string_view text, Encoding encoding = Encoding::Plain);

private:
    struct Values;

    void loadDefaults();
    engine::Json merged() const;

    std::unique_ptr<Values> _values;
    char _separator = ':';
    bool _hasUnsavedChanges = false;
};

Settings& settings();

} // namespace Pondrel
