/*
 * Turns a root and a name into places on the disk, and reads, lists, replaces, moves and removes
 * what is there. Names go through confined by way of candidates. Reading takes the first candidate
 * that exists, while changes go through writablePlace, which refuses the resource root and the top
 * folder of any other. A write fills a hidden file beside its target, which then takes the
 * target's name. Successful writes, moves and removals raise a count for the place, which revision
 * reports.
 */
#include "engine/files/files.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 536,870,912 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t maxFileBytes = 512 << 20;
/// How a file that is being written is named until it takes its target's place.
constexpr std::string_view unfinishedPrefix = ".writing-";

/// The name without "." and ".."; nothing when it leads out of its root.
std::optional<fs::path> confined(const std::string& name) {
    // System calls end a path at its first null character, so they would use a shorter name than
    // the one checked here.
    if (name.find('\0') != std::string::npos) return std::nullopt;
    // Works on the text alone: "a/../b" becomes "b" and is allowed, while "a/../../b" becomes
    // "../b" and is refused.
    const fs::path path = fs::path(name).lexically_normal();
    if (path.has_root_path() || (!path.empty() && *path.begin() == "..")) return std::nullopt;
    // A name such as "a/.." comes out as ".". It is turned into the empty path, so that callers
    // have one form of the root itself to test for.
    return path == "." ? fs::path() : path;
}

// Follows symbolic links, so a link counts as what it points to. An error gives a type that is
// neither file nor folder.
fs::file_type typeOf(const std::optional<fs::path>& place) {
    std::error_code ignored;
    return place ? fs::status(*place, ignored).type() : fs::file_type::not_found;
}

bool makeFolders(const fs::path& folder) {
    std::error_code error;
    // The return value is false for a folder that was there already, so only the error tells
    // success from failure.
    fs::create_directories(folder, error);
    return !error;
}

/// Makes a rename in the folder outlast a power cut, where the file system can.
void flushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has been made by now, so a folder that cannot be opened does not turn it into a
    // failure.
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// A hidden file beside its target, which either takes the target's place or disappears.
class Replacement {
public:
    explicit Replacement(fs::path target) : _target(std::move(target)) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        // No descriptor means that create made no file, so there is nothing to close or delete.
        if (_descriptor < 0) return;
        close(_descriptor);
        if (!_isRenamed) unlink(_name.c_str());
    }

    bool create() {
        // The file lies in the target's own folder, and so on its file system, because a rename
        // can only replace the target in one step there. mkostemp writes the name it chose over
        // the X's, and _name keeps it for rename and the destructor.
        _name = _target.parent_path() / fmt::format("{}XXXXXX", unfinishedPrefix);
        if (makeFolders(_target.parent_path())) _descriptor = mkostemp(_name.data(), O_CLOEXEC);
        return _descriptor >= 0;
    }

    bool write(std::string_view contents) const {
        // The system may take only part of the bytes at a time, so the loop goes on with the rest.
        // A call interrupted by a signal is repeated, and a count of zero is a failure, which
        // keeps the loop from running for ever. Empty contents succeed at once and leave an empty
        // file.
        while (!contents.empty()) {
            const ssize_t count = ::write(_descriptor, contents.data(), contents.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            contents.remove_prefix(count);
        }
        return true;
    }

    // Has to come before rename: otherwise a power cut could leave the target's name on a file
    // whose contents never reached the disk.
    bool flush() const { return fsync(_descriptor) == 0; }

    bool rename(Files::Flush flush) {
        // Once this is true the destructor leaves the file alone, as it now bears the target's
        // name.
        _isRenamed = ::rename(_name.c_str(), _target.c_str()) == 0;
        if (_isRenamed && flush == Files::Flush::FileAndFolder) flushFolder(_target.parent_path());
        return _isRenamed;
    }

private:
    fs::path _target;
    std::string _name;
    int _descriptor = -1;
    bool _isRenamed = false;
};

} // namespace

Files::Files(Directories directories) : _directories(std::move(directories)) {
    for (const auto& root : {_directories.documents, _directories.temporary, _directories.caches}) {
        // An empty path is a root that was not given. A root that cannot be made is not reported
        // here; a later write tries to make it again.
        if (!root.empty()) makeFolders(root);
    }
}

bool Files::exists(const FilePath& path) const {
    // Devices, sockets and pipes count as absent.
    const fs::file_type type = typeOf(locate(path));
    return type == fs::file_type::regular || type == fs::file_type::directory;
}

bool Files::isFolder(const FilePath& path) const {
    return typeOf(locate(path)) == fs::file_type::directory;
}

std::optional<std::string> Files::read(const FilePath& path) const {
    const auto place = locate(path);
    if (!place) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*place, error);
    if (error) {
        _lastFailure = error.message();
        return std::nullopt;
    }
    if (size > maxFileBytes) {
        fail(path, "cannot be read", "it is too large");
        return std::nullopt;
    }
    std::string contents(size, '\0');
    // Cleared so that the message below cannot quote an older error, as a stream can fail without
    // setting errno. That happens when the file has become shorter since its size was taken.
    errno = 0;
    if (!std::ifstream(*place, std::ios::binary).read(contents.data(), size)) {
        fail(path, "cannot be read", errno != 0 ? std::strerror(errno) : "it could not be read");
        return std::nullopt;
    }
    return contents;
}

std::optional<Json> Files::readJson(const FilePath& path) const {
    const auto text = read(path);
    if (!text) return std::nullopt;
    auto value = json::parse(*text);
    if (!value) logWarning("{} is not JSON", path.name);
    return value;
}

std::vector<std::string> Files::list(const FilePath& folder) const {
    // Resources may have the same folder in several places; the set gives a name found in more
    // than one of them once. A place without the folder sets the error and is passed over.
    std::set<std::string> names;
    for (const fs::path& place : candidates(folder)) {
        std::error_code error;
        for (fs::directory_iterator entry(place, error), end; !error && entry != end;
             entry.increment(error)) {
            names.insert(entry->path().filename());
        }
    }
    return {names.begin(), names.end()};
}

bool Files::write(const FilePath& path, std::string_view contents, Flush flush) {
    const auto place = writablePlace(path);
    if (!place) return fail(path, "cannot be written", "its name leads out of its folder");
    const auto allows = [&](WriteStep step) {
        if (!shouldFail || !shouldFail(path, step)) return true;
        // The message for the failure is made from errno, so a pretended failure has to set it
        // too.
        errno = EIO;
        return false;
    };
    Replacement file(*place);
    // The chain stops at the first step that fails, with errno left for the message below. The
    // hidden file is deleted only after that message has been made, so the clean-up cannot change
    // the reason.
    const bool isWritten = allows(WriteStep::Create) && file.create() && allows(WriteStep::Write) &&
                           file.write(contents) && allows(WriteStep::Flush) && file.flush() &&
                           allows(WriteStep::Rename) && file.rename(flush);
    if (!isWritten) return fail(path, "cannot be written", std::strerror(errno));
    noteChange(*place);
    return true;
}

void Files::flushFolderOf(const FilePath& path) const {
    if (const auto place = writablePlace(path)) flushFolder(place->parent_path());
}

bool Files::fail(const FilePath& path, std::string_view what, std::string reason) const {
    logWarning("{} {}: {}", path.name, what, reason);
    _lastFailure = std::move(reason);
    return false;
}

bool Files::rename(const FilePath& from, const FilePath& to) {
    const auto source = writablePlace(from);
    const auto target = writablePlace(to);
    // Sets the reason without a log line, unlike the failures below.
    if (!source || !target || !exists(from)) {
        _lastFailure = "there is no such file";
        return false;
    }
    if (!makeFolders(target->parent_path())) {
        return fail(from, "cannot be moved", "its new folder cannot be made");
    }
    if (::rename(source->c_str(), target->c_str()) != 0) {
        if (errno != EXDEV) return fail(from, "cannot be moved", std::strerror(errno));
        // The roots lie on different file systems.
        const auto contents = read(from);
        // The source is removed only after the copy is complete, so a failed copy leaves it where
        // it was. write and remove note the changes to both places themselves.
        return contents && write(to, *contents) && remove(from);
    }
    noteChange(*source);
    noteChange(*target);
    return true;
}

bool Files::makeFolder(const FilePath& path) {
    const auto place = writablePlace(path);
    // True as well when the folder was there already. It does not count as a change for revision.
    return place && makeFolders(*place);
}

bool Files::remove(const FilePath& path) {
    const auto place = writablePlace(path);
    std::error_code ignored;
    // False for a file that was not there, as well as for one that could not be removed.
    if (!place || !fs::remove(*place, ignored)) return false;
    noteChange(*place);
    return true;
}

int Files::removeUnfinishedWrites() {
    int count = 0;
    for (const auto& root : {_directories.documents, _directories.temporary, _directories.caches}) {
        std::error_code error;
        if (root.empty()) continue;
        for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
             entry.increment(error)) {
            const bool isUnfinished =
                entry->path().filename().string().starts_with(unfinishedPrefix);
            std::error_code ignored;
            // Only regular files go; a folder whose name starts with the prefix is kept, and the
            // walk goes into it.
            if (isUnfinished && entry->is_regular_file(ignored) &&
                fs::remove(entry->path(), ignored)) {
                ++count;
            }
        }
    }
    if (count > 0) logWarning("removed {} files of writes that were cut short", count);
    return count;
}

std::optional<fs::path> Files::locate(const FilePath& path) const {
    for (fs::path& place : candidates(path)) {
        std::error_code ignored;
        // The first place that has the file wins, which is what lets an earlier resource folder
        // hide a file in a later one.
        if (fs::exists(place, ignored)) return std::move(place);
    }
    return std::nullopt;
}

// 0 for a file that this object has not changed, and for any resource. Counts are kept by
// cleaned-up place, so "a/../b" and "b" share one.
std::uint64_t Files::revision(const FilePath& path) const {
    const auto place = writablePlace(path);
    const auto entry = place ? _revisions.find(*place) : _revisions.end();
    return entry == _revisions.end() ? 0 : entry->second;
}

std::vector<fs::path> Files::candidates(const FilePath& path) const {
    const auto name = confined(path.name);
    if (!name) return {};
    std::vector<fs::path> places;
    switch (path.root) {
    case Root::Resource: places = _directories.resources; break;
    case Root::Documents: places = {_directories.documents}; break;
    case Root::Temporary: places = {_directories.temporary}; break;
    case Root::Caches: places = {_directories.caches}; break;
    }
    // Joining a name to an empty root would give a path relative to the working directory.
    std::erase(places, fs::path());
    if (name->empty()) return places;
    for (fs::path& place : places) place /= *name;
    return places;
}

std::optional<fs::path> Files::writablePlace(const FilePath& path) const {
    if (path.root == Root::Resource) return std::nullopt;
    // A name that confined refuses compares unequal here, but it then has no candidates, so it is
    // turned away by the next test.
    const bool isRootItself = confined(path.name) == fs::path();
    const auto places = candidates(path);
    if (isRootItself || places.empty()) return std::nullopt;
    return places.front();
}

void Files::noteChange(const fs::path& place) {
    ++_revisions[place];
}

} // namespace engine
