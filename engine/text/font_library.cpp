/*
 * Looks a font up by name, loads it through a memory mapping and keeps the result, including a
 * failure. get() tries the name asked for, then the system font, then the built-in fallback name,
 * each through find(). find() asks locate() for a path, which searches the resources before the
 * installed fonts.
 */
#include "engine/text/font_library.h"

#include "engine/base/diagnostics.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/files/mapped_file.h"
#include "engine/text/font.h"
#include "engine/text/installed_fonts.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* fallbackFont = "DejaVuSans.ttf";
// 64 times 2^20 is 67,108,864 bytes. A longer file is refused before it is mapped.
constexpr std::uintmax_t longestFile = std::uintmax_t{64} << 20U;

std::shared_ptr<Font> loadFont(const fs::path& path) {
    std::error_code error;
    const auto length = fs::file_size(path, error);
    if (error || length > longestFile) return nullptr;
    // Only the glyphs drawn are read in, which for a font with many scripts is a small part.
    auto file = MappedFile::open(path);
    return file ? Font::load(std::move(file)) : nullptr;
}

} // namespace

FontLibrary::FontLibrary(Files& files, Diagnostics& diagnostics)
    : _files(files), _diagnostics(diagnostics) {}

std::shared_ptr<Font> FontLibrary::get(const std::string& name) {
    if (auto font = find(name)) return font;
    if (auto font = find(_systemFont)) return font;
    return fallback();
}

std::shared_ptr<Font> FontLibrary::fallback() {
    return find(fallbackFont);
}

std::shared_ptr<Font> FontLibrary::find(const std::string& name) {
    // An empty name is not looked up or reported, so an unset system font passes quietly on to the
    // fallback.
    if (name.empty()) return nullptr;
    // The entry is made before loading. A font that fails stays in the map as null, so later calls
    // return at once without touching the disk or reporting it again.
    const auto [entry, isNew] = _loaded.try_emplace(name);
    if (!isNew) return entry->second;

    if (const auto path = locate(name)) {
        entry->second = loadFont(*path);
        if (!entry->second) logWarning("The font {} is damaged or too large.", name);
    }
    if (!entry->second) _diagnostics.reportMissing("font", name);
    return entry->second;
}

std::optional<fs::path> FontLibrary::locate(const std::string& name) {
    if (_files.exists(name)) return _files.locate(name);
    // Walking the font folders is put off until a name is not among the resources, and is done
    // once. Fonts installed after that are not noticed.
    if (!_installed) _installed = listInstalledFonts();
    const auto found = _installed->find(name);
    return found == _installed->end() ? std::nullopt : std::optional(found->second);
}

} // namespace engine
