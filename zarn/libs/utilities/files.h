#pragma once

#include "engine/base/json_fwd.h"
#include "engine/files/files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, by name and root. Reading looks in the resources and the rest in the documents,
/// unless told otherwise. A name that would leave its root is refused.
namespace Pondrel::Utilities {

using engine::Root;

std::optional<std::string> readInFile(const std::string& name, Root root = Root::Resource);
/// Replaces the file whole or not at all.
[[nodiscard]] bool writeOutFile(std::string_view text, const std::string& name,
                                Root root = Root::Documents,
                                engine::Files::Flush flush = engine::Files::Flush::FileAndFolder);
/// Adds to the end of a file, making it if need be.
bool appendToFile(std::string_view text, const std::string& name, Root root = Root::Documents);
bool deleteFile(const std::string& name, Root root = Root::Documents);
/// False for a folder.
bool fileExists(const std::string& name, Root root = Root::Documents);
[[nodiscard]] bool copyFile(const engine::FilePath& source, const engine::FilePath& destination);

/// Null for a file that is absent, empty or not JSON, so `engine::json::read` keeps its defaults.
engine::Json decodeJsonFile(const std::string& name, Root root = Root::Resource);
[[nodiscard]] bool jsonEncodeFile(const engine::Json& value, const std::string& name,
                                  Root root = Root::Documents);
std::string jsonEncode(const engine::Json& value);
/// Null for a text that is not JSON.
engine::Json jsonDecode(std::string_view text);
/// The same for saved data, which is either JSON or the Base64 of JSON.
engine::Json decodeSavedText(std::string_view text);
/// An object, or the empty array that some writers put for an empty one.
bool isKeyedTable(const engine::Json& value);

/// A name that no file has: the time in seconds, or the first free number
/// after it, and then the extension.
std::string unusedTimeName(const std::string& extension, Root root = Root::Documents);

struct FolderEntry {
    engine::FilePath path{};
    bool isFolder = false;
};

/// Everything below a folder, each folder coming before what it holds. A folder that is not wanted
/// is not entered.
std::vector<FolderEntry> dirTree(const engine::FilePath& folder,
                                 const std::function<bool(const engine::FilePath&)>& isWanted = {});
/// The paths of all the files below a folder of the resources.
std::vector<std::string> listFiles(const std::string& folder);

struct PathRecord {
    /// "game/audio/sfx/generic/doorUnlock.ogg"
    std::string path{};
    /// "doorUnlock.ogg"
    std::string filename{};
    /// "generic-doorUnlock": the first folder below the listed one is left out.
    std::string name{};
};

/// Names the files in the subfolders of a folder of the resources.
std::vector<PathRecord> convertPathsToNames(const std::string& folder);

/// What the engine takes between folders, on every platform.
constexpr char getDirSeperator() {
    return '/';
}

} // namespace Pondrel::Utilities
