#include "zarn/libs/settings/settings.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings_file.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {
namespace {

using engine::Json;
using engine::Root;
namespace json = engine::json;

constexpr auto filename = "settings.ini";

Json readFile(Root root, char separator) {
    return SettingsFile::parse(Utilities::readInFile(filename, root).value_or(""), separator);
}

/// The ending of the default keys that are meant for this kind of device alone.
std::optional<std::string> platformSuffix() {
    if (device().isMobile()) return "--mobile";
    if (device().isConsole()) return "--switch";
    if (device().isDesktop() || device().isWeb()) return "--desktop";
    return std::nullopt;
}

Json decode(std::string_view text, Settings::Encoding encoding) {
    if (encoding == Settings::Encoding::Plain) return Utilities::jsonDecode(text);
    return Utilities::jsonDecode(engine::decodeBase64(text).value_or(""));
}

bool canStandIn(const Json& value, const Json& defaultValue) {
    if (value.is_null() || value.is_object()) return false;
    if (defaultValue.is_null()) return true;
    return defaultValue.is_number() ? value.is_number() : value.type() == defaultValue.type();
}

} // namespace

struct Settings::Values {
    Json defaults = Json::object();
    Json changes = Json::object();
};

Settings::Settings() : _values(std::make_unique<Values>()) {}

Settings::~Settings() = default;

void Settings::init(Params params) {
    _separator = params.separator;
    _hasUnsavedChanges = false;
    loadDefaults();
    _values->changes = readFile(Root::Documents, _separator);
}

void Settings::loadDefaults() {
    const Json listed = readFile(Root::Resource, _separator);
    *_values = {.defaults = listed};
    const auto suffix = platformSuffix();
    if (!suffix) return;
    for (const auto& [key, value] : json::members(listed)) {
        if (!key.ends_with(*suffix)) continue;
        _values->defaults[key.substr(0, key.size() - suffix->size())] = value;
    }
}

const Json& Settings::get(std::string_view key) const {
    const Json& changed = json::at(_values->changes, key);
    return changed.is_null() ? json::at(_values->defaults, key) : changed;
}

bool Settings::is(std::string_view key, const Json& value) const {
    return get(key) == value;
}

bool Settings::isOn(std::string_view key, bool fallback) const {
    return json::as<bool>(get(key)).value_or(fallback);
}

double Settings::number(std::string_view key, double fallback) const {
    return json::as<double>(get(key)).value_or(fallback);
}

engine::Duration Settings::duration(std::string_view key, engine::Duration fallback) const {
    return engine::Duration(number(key, fallback.count()));
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    return json::as<std::string>(get(key)).value_or(std::string(fallback));
}

bool Settings::set(std::string_view key, const Json& value, Save when) {
    if (!SettingsFile::isWellFormedKey(key, _separator)) {
        engine::logWarning("No setting can be named \"{}\"", key);
        return false;
    }
    if (json::at(_values->changes, key) != value) {
        _hasUnsavedChanges = true;
        if (value.is_null()) {
            _values->changes.erase(key);
        } else {
            _values->changes[key] = value;
        }
    }
    return when == Save::Later || save();
}

bool Settings::reset(Save when) {
    loadDefaults();
    return reset({}, when);
}

bool Settings::reset(const std::vector<std::string>& keys, Save when) {
    for (const auto& key : keys) _values->changes.erase(key);
    _hasUnsavedChanges = true;
    return when == Save::Later || save();
}

bool Settings::save() {
    if (!_hasUnsavedChanges) return true;
    if (!Utilities::writeOutFile(SettingsFile::write(merged(), _separator), filename)) return false;
    _hasUnsavedChanges = false;
    return true;
}

Json Settings::merged() const {
    Json all = _values->defaults;
    all.update(_values->changes);
    return all;
}

std::string Settings::exportAll(Encoding encoding) const {
    const std::string text = json::write(merged());
    return encoding == Encoding::Base64 ? engine::encodeBase64(text) : text;
}

bool Settings::canImport(std::string_view text, Encoding encoding) {
    return Utilities::isKeyedTable(decode(text, encoding));
}

bool Settings::importAll(std::string_view text, Encoding encoding) {
    const Json imported = decode(text, encoding);
    if (!Utilities::isKeyedTable(imported)) return false;
    for (const auto& [key, value] : json::members(imported)) {
        if (SettingsFile::isWellFormedKey(key, _separator) &&
            canStandIn(value, json::at(_values->defaults, key))) {
            _values->changes[key] = value;
        }
    }
    return true;
}

} // namespace Pondrel
