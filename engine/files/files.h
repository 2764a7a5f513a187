#pragma once

#include "engine/base/json_fwd.h"
#include "engine/files/file_path.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the roots are on this machine.
struct Directories {
    /// Searched in order, so a test can lay its own files over the program's.
    std::vector<std::filesystem::path> resources{};
    std::filesystem::path documents{};
    std::filesystem::path temporary{};
    std::filesystem::path caches{};
};

/// The steps of replacing a file, in order.
enum class WriteStep { Create, Write, Flush, Rename };

/// All access to files. A path that would leave its root is treated as absent and cannot be
/// written.
class Files {
public:
    explicit Files(Directories directories);

    const Directories& directories() const { return _directories; }

    bool exists(const FilePath& path) const;
    bool isFolder(const FilePath& path) const;
    std::optional<std::string> read(const FilePath& path) const;
    /// Nothing when the file is absent; nothing and a log line when it is not JSON.
    std::optional<Json> readJson(const FilePath& path) const;
    /// The names in a folder, sorted.
    std::vector<std::string> list(const FilePath& folder) const;

    /// How much of a write is on the disk when it returns. The file always is; its new name is
    /// too unless the folder is left to be flushed after several writes to it.
    enum class Flush { FileAndFolder, FileOnly };
    /// Replaces the file whole or not at all, making the folders on the way.
    [[nodiscard]] bool write(const FilePath& path, std::string_view contents,
                             Flush flush = Flush::FileAndFolder);
    /// Puts the names of the files in the folder that holds `path` on the disk.
    void flushFolderOf(const FilePath& path) const;
    [[nodiscard]] bool rename(const FilePath& from, const FilePath& to);
    bool makeFolder(const FilePath& path);
    /// Removes a file or an empty folder.
    bool remove(const FilePath& path);
    /// Removes what writes that were cut short left behind in the writable roots, and gives how
    /// many files that was. Only for the start of a run, before anything writes.
    int removeUnfinishedWrites();

    /// Where the file is on this machine, for libraries that open files themselves.
    std::optional<std::filesystem::path> locate(const FilePath& path) const;
    /// A number that changes whenever this object writes, renames or removes the file.
    std::uint64_t revision(const FilePath& path) const;

    /// Why the last read, write or move that failed did so, in the system's words.
    const std::string& lastFailure() const { return _lastFailure; }

    /// For tests: a step of `write` fails when this answers true, as a failing disk would.
    std::function<bool(const FilePath&, WriteStep)> shouldFail;

private:
    /// Every place where the file could be, in the order they are searched.
    std::vector<std::filesystem::path> candidates(const FilePath& path) const;
    std::optional<std::filesystem::path> writablePlace(const FilePath& path) const;
    void noteChange(const std::filesystem::path& place);
    /// Logs the failure and keeps its reason; always false.
    bool fail(const FilePath& path, std::string_view what, std::string reason) const;

    Directories _directories;
    std::map<std::filesystem::path, std::uint64_t> _revisions;
    mutable std::string _lastFailure;
};

} // namespace engine
