#pragma once

#include "engine/base/json_fwd.h"

#include <string>
#include <string_view>

/// The text of "settings.ini": a line for each setting, of its key, the separator, its value and a
/// comma. A value is JSON or a bare word.
namespace Pondrel::SettingsFile {

/// An object of the settings; lines that hold none are passed over.
engine::Json parse(std::string_view text, char separator);
std::string write(const engine::Json& settings, char separator);

/// Whether the key would read back from a line as it was written.
bool isWellFormedKey(std::string_view key, char separator);

} // namespace Pondrel::SettingsFile
