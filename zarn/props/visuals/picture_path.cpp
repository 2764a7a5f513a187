/*
 * Works out picture file names by joining folders and inserting suffixes, without looking at the
 * disk.
 */
#include "zarn/props/visuals/picture_path.h"

#include <algorithm>

namespace adventure {

std::string withSuffix(std::string path, std::string_view suffix) {
    // Without a dot rfind gives npos, so min picks the length and "door" becomes "door@2x".
    return path.insert(std::min(path.rfind('.'), path.size()), suffix);
}

std::string texturePath(const VisualRecord& record, const std::string& stageFolder,
                        const std::string& baseFolder) {
    const std::string path = record.text("path");
    if (!record.isOn("isAbsolutePath")) return stageFolder + "/" + path;
    return record.isOn("isBasePath") ? path : baseFolder + "/" + path;
}

} // namespace adventure
