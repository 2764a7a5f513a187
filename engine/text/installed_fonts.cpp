/*
 * Walks the system's font folders and maps names to paths, with extensions matched in lower case
 * only.
 */
#include "engine/text/installed_fonts.h"

namespace engine {

namespace fs = std::filesystem;

std::map<std::string, fs::path> listInstalledFonts() {
    std::map<std::string, fs::path> fonts;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        fs::recursive_directory_iterator entry(
            folder, fs::directory_options::skip_permission_denied, error);
        // A missing folder gives the end iterator at once, and a failed increment also sets it to
        // the end, so an error stops that folder and the next is still read.
        for (; entry != fs::end(entry); entry.increment(error)) {
            const fs::path& path = entry->path();
            if (path.extension() != ".ttf" && path.extension() != ".otf") continue;
            // emplace keeps the first path found for a name, so later files of the same name are
            // ignored.
            fonts.emplace(path.filename().string(), path);
            fonts.emplace(path.stem().string(), path);
        }
    }
    return fonts;
}

} // namespace engine
