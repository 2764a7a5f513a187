/*
 * Reads, writes and lists files by handing a name and a root to files(), with JSON and Base64
 * helpers on top. Writes of whole files go through writeOutFile, which logs a failure and answers
 * false. Listing is built in layers: walk collects a folder's entries depth first, dirTree returns
 * them, listFiles keeps the paths of the files, and convertPathsToNames makes short names from
 * those.
 */
#include "zarn/libs/utilities/files.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/text.h"

#include <fstream>

namespace Pondrel::Utilities {
namespace {

using engine::FilePath;
using engine::Json;

/// The folder's name as it stands in front of the names of what it holds.
std::string prefixOf(const std::string& folder) {
    // An empty folder stays empty, so that names at the root get no leading slash.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

void walk(const FilePath& folder, const std::function<bool(const FilePath&)>& isWanted,
          std::vector<FolderEntry>& entries) {
    for (const auto& name : files().list(folder)) {
        const FilePath path(prefixOf(folder.name) + name, folder.root);
        // Folders are put to isWanted too: a test that accepts only names ending in ".ogg" would
        // turn a folder away and so hide the files in it.
        if (isWanted && !isWanted(path)) continue;
        const bool isFolder = files().isFolder(path);
        entries.push_back({path, isFolder});
        if (isFolder) walk(path, isWanted, entries);
    }
}

bool reportFailure(const std::string& name) {
    engine::logWarning("File error: {} could not be written", name);
    return false;
}

} // namespace

std::optional<std::string> readInFile(const std::string& name, Root root) {
    return files().read({name, root});
}

bool writeOutFile(std::string_view text, const std::string& name, Root root,
                  engine::Files::Flush flush) {
    return files().write({name, root}, text, flush) || reportFailure(name);
}

bool appendToFile(std::string_view text, const std::string& name, Root root) {
    if (root == Root::Resource || !fileExists(name, root)) return writeOutFile(text, name, root);
    std::ofstream file(*files().locate({name, root}), std::ios::app | std::ios::binary);
    // Flushing before the check brings a write error that would otherwise wait in the buffer into
    // the answer.
    return (file << text).flush().good() || reportFailure(name);
}

bool deleteFile(const std::string& name, Root root) {
    return files().remove({name, root});
}

bool fileExists(const std::string& name, Root root) {
    return files().exists({name, root}) && !files().isFolder({name, root});
}

bool copyFile(const FilePath& source, const FilePath& destination) {
    const auto bytes = files().read(source);
    return bytes && writeOutFile(*bytes, destination.name, destination.root);
}

Json decodeJsonFile(const std::string& name, Root root) {
    return files().readJson({name, root}).value_or(nullptr);
}

bool jsonEncodeFile(const Json& value, const std::string& name, Root root) {
    return writeOutFile(jsonEncode(value), name, root);
}

std::string jsonEncode(const Json& value) {
    return engine::json::write(value);
}

Json jsonDecode(std::string_view text) {
    return engine::json::parse(text).value_or(nullptr);
}

Json decodeSavedText(std::string_view text) {
    const auto decoded = engine::decodeBase64(text);
    return jsonDecode(decoded ? std::string_view(*decoded) : text);
}

bool isKeyedTable(const Json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}

std::string unusedTimeName(const std::string& extension, Root root) {
    // If 1000.txt exists at time 1000, the answer is 1001.txt. The name is not reserved: until
    // something is created under it, a second call can give it again.
    for (auto number = platform().clock().unixTime();; ++number) {
        const std::string name = std::to_string(number) + extension;
        if (!files().exists({name, root}) && !files().isFolder({name, root})) return name;
    }
}

std::vector<FolderEntry> dirTree(const FilePath& folder,
                                 const std::function<bool(const FilePath&)>& isWanted) {
    std::vector<FolderEntry> entries;
    walk(folder, isWanted, entries);
    return entries;
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : dirTree(folder)) {
        if (!entry.isFolder) paths.push_back(entry.path.name);
    }
    return paths;
}

std::vector<PathRecord> convertPathsToNames(const std::string& folder) {
    std::vector<PathRecord> records;
    for (const auto& path : listFiles(folder)) {
        // For "game/audio" the prefix is 11 characters long, which leaves
        // "sfx/generic/doorUnlock.ogg" and so three parts.
        const auto parts = splitString(path.substr(prefixOf(folder).size()), "/\\");
        // A file directly in the listed folder has one part and is passed over.
        if (parts.size() < 2 || parts.back() == ".DS_Store") continue;
        std::string name;
        // The loop leaves out the first part and the last: with sfx, generic and doorUnlock.ogg it
        // adds "generic-", and with sfx and a.ogg it adds nothing.
        for (std::size_t i = 1; i + 1 < parts.size(); ++i) name += parts[i] + '-';
        records.push_back({path, parts.back(), name + getFileFromFilename(parts.back())});
    }
    return records;
}

} // namespace Pondrel::Utilities
