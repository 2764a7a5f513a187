#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The font files of this machine, by file name with and without the extension.
std::map<std::string, std::filesystem::path> listInstalledFonts();

} // namespace engine
