/*
 * Keeps one slot's photos and drawings as PNG files and as sorted lists in memory, and copies
 * those lists into the game flags. load() chooses the folders, empties the lists and fills them
 * again, from a folder listing or, on the console, from the flags. Whatever the source, names go
 * through notePhoto() or noteDrawing(), which drop malformed names and missing files, skip
 * duplicates and keep the newest first. Changes are made to the files first, then to the lists,
 * and the flags are written last.
 */
#include "zarn/camera/photo_store.h"

#include "engine/base/json.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/device/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace adventure {
namespace {

namespace json = engine::json;
using engine::FilePath;
using engine::Root;
using Pondrel::files;

constexpr std::string_view extension = ".png";
constexpr char notesSeparator = '~';
constexpr Flag<std::vector<PhotoID>> photosFlag{"photos"};
constexpr FlagKey notesFlag{.name = "notes"};

/// Nothing unless the text is a time exactly as it would be written.
std::optional<std::int64_t> parseTime(std::string_view text) {
    // The value stays 0 when nothing can be parsed or the number exceeds 32 bits, and the
    // comparison then rejects the text. It also rejects "007", which reads as 7, and "12a", which
    // reads as 12.
    std::uint32_t time = 0;
    std::from_chars(text.data(), text.data() + text.size(), time);
    if (std::to_string(time) != text) return std::nullopt;
    return time;
}

std::string textOfTime(const Json& value) {
    return value.is_string() ? value.get<std::string>() : json::write(value);
}

std::string noteName(const PhotoID& id, std::int64_t time) {
    return fmt::format("{}{}{}", id, notesSeparator, time);
}

FilePath pictureIn(const std::string& folder, const std::string& baseName,
                   Root root = Root::Documents) {
    return {fmt::format("{}/{}{}", folder, baseName, extension), root};
}

bool isFile(const FilePath& path) {
    return files().exists(path) && !files().isFolder(path);
}

/// The names of a folder's pictures, without their extension.
std::vector<std::string> picturesIn(const FilePath& folder) {
    std::vector<std::string> names;
    for (const std::string& name : files().list(folder)) {
        if (name.ends_with(extension))
            names.push_back(name.substr(0, name.size() - extension.size()));
    }
    return names;
}

bool restore(const std::string& folder, const std::string& baseName) {
    return files().rename(pictureIn(folder, baseName, Root::Temporary),
                          pictureIn(folder, baseName));
}

} // namespace

std::int64_t timeOfPhoto(const PhotoID& id) {
    return parseTime(id).value_or(0);
}

void PhotoStore::load(const std::string& slotName) {
    const std::string slotFolder = slotName.empty() ? "" : "/" + slotName;
    _photoFolder = "photos" + slotFolder;
    _notesFolder = "notes" + slotFolder;
    _photos.clear();
    _notes.clear();
    for (const Root root : {Root::Temporary, Root::Documents}) {
        files().makeFolder({_photoFolder, root});
        files().makeFolder({_notesFolder, root});
    }
    if (!slotName.empty()) Pondrel::device().isConsole() ? findInFlags() : findInFolders();
}

void PhotoStore::findInFolders() {
    for (const std::string& name : picturesIn({_photoFolder, Root::Documents})) notePhoto(name);
    for (const std::string& name : picturesIn({_notesFolder, Root::Documents})) noteDrawing(name);
    writePhotosFlag();
    writeNotesFlag();
}

void PhotoStore::findInFlags() {
    for (const Json& id : json::elements(zarn->flags().getJson(photosFlag)))
        notePhoto(textOfTime(id));
    for (const auto& [id, records] : json::members(zarn->flags().getJson(notesFlag))) {
        for (const Json& record : json::elements(records)) {
            noteDrawing(id + notesSeparator + textOfTime(json::at(record, "time")));
        }
    }
}

void PhotoStore::notePhoto(const std::string& id) {
    const auto time = parseTime(id);
    if (!time || !isFile(getPhotoPath(id))) return;
    // The list runs from newest to oldest, so the search finds the first photo that is no newer.
    // Adding 250 to 300, 200, 100 inserts before 200; adding 200 again finds it in place and does
    // nothing.
    const auto place = std::ranges::lower_bound(_photos, *time, std::greater{}, timeOfPhoto);
    if (place == _photos.end() || *place != id) _photos.insert(place, id);
}

void PhotoStore::noteDrawing(const std::string& baseName) {
    // Splitting at the first separator leaves a second one in the time, which then fails to parse:
    // "100~120" is accepted, "100~120~3" is not.
    const auto separator = baseName.find(notesSeparator);
    if (separator == std::string::npos) return;
    const PhotoID id = baseName.substr(0, separator);
    const auto time = parseTime(baseName.substr(separator + 1));
    if (!parseTime(id) || !time || !isFile(getNotePath(id, *time))) return;

    // The entry is created only once the name has passed, and a time is then inserted, so a photo
    // in the map has at least one time. nextNoteTime() relies on this when it takes the first.
    auto& times = _notes[id];
    const auto place = std::ranges::lower_bound(times, *time, std::greater{});
    if (place == times.end() || *place != *time) times.insert(place, *time);
}

FilePath PhotoStore::getPhotoPath(const PhotoID& id) const {
    return pictureIn(_photoFolder, id);
}

void PhotoStore::addPhoto(const PhotoID& id) {
    notePhoto(id);
    writePhotosFlag();
}

void PhotoStore::deletePhoto(const PhotoID& id) {
    if (parseTime(id)) files().remove(getPhotoPath(id));
    // The ID is copied because the caller may pass a reference into this same list, as
    // getPhotoIDs() returns one, and erasing moves the elements while comparing.
    std::erase(_photos, PhotoID(id));
    writePhotosFlag();
}

FilePath PhotoStore::getNotePath(const PhotoID& id, std::int64_t time) const {
    return pictureIn(_notesFolder, noteName(id, time));
}

std::vector<FilePath> PhotoStore::getNotePaths(const PhotoID& id) const {
    std::vector<FilePath> paths;
    if (const auto found = _notes.find(id); found != _notes.end()) {
        for (const std::int64_t time : found->second) paths.push_back(getNotePath(id, time));
    }
    return paths;
}

std::int64_t PhotoStore::nextNoteTime(const PhotoID& id) const {
    const std::int64_t now = platform().clock().unixTime();
    const auto found = _notes.find(id);
    return found == _notes.end() ? now : std::max(now, found->second.front());
}

void PhotoStore::saveNotes(const PhotoID& id, std::int64_t time) {
    noteDrawing(noteName(id, time));
    writeNotesFlag();
}

void PhotoStore::clearNotes(const PhotoID& id) {
    for (const FilePath& path : getNotePaths(id)) files().remove(path);
    if (_notes.erase(id) > 0) writeNotesFlag();
}

void PhotoStore::restorePhoto(const PhotoID& id) {
    // The file has to be moved before the photo is listed, as notePhoto() ignores an ID with no
    // file in the photo folder.
    if (parseTime(id) && restore(_photoFolder, id)) addPhoto(id);
}

void PhotoStore::restoreNotes(const PhotoID& id) {
    for (const std::string& name : picturesIn({_notesFolder, Root::Temporary})) {
        // The separator is part of the prefix so that photo 12 does not claim "123~5".
        if (name.starts_with(id + notesSeparator) && restore(_notesFolder, name)) noteDrawing(name);
    }
    writeNotesFlag();
}

void PhotoStore::writePhotosFlag() const {
    zarn->flags().set(photosFlag, _photos, {.silent = true});
}

void PhotoStore::writeNotesFlag() const {
    // The console form has to match what findInFlags() reads: records grouped by photo, each with
    // its time. Elsewhere it is a flat list of names such as "100~120".
    Json records = Json::object();
    Json names = Json::array();
    for (const auto& [id, times] : _notes) {
        for (const std::int64_t time : times) {
            records[id].push_back(
                {{"photoID", id}, {"time", time}, {"filename", getNotePath(id, time).name}});
            names.push_back(noteName(id, time));
        }
    }
    zarn->flags().setJson(notesFlag, Pondrel::device().isConsole() ? records : names,
                          {.silent = true});
}

} // namespace adventure
