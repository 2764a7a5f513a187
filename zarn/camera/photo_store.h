#pragma once

#include "engine/files/file_path.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace adventure {

/// When a photo was taken, in seconds since the epoch, written in decimal.
using PhotoID = std::string;

std::int64_t timeOfPhoto(const PhotoID& id);

/// The photos of one slot and the drawings ("notes") made on them: their files, and their lists in
/// the slot's flags. The console cannot list a folder, so there the flags are the only record.
class PhotoStore {
public:
    /// Makes the slot's folders and finds what is in them. An empty name is no slot.
    void load(const std::string& slotName);

    /// Newest first.
    const std::vector<PhotoID>& getPhotoIDs() const { return _photos; }
    engine::FilePath getPhotoPath(const PhotoID& id) const;
    /// Lists a photo whose file has been written.
    void addPhoto(const PhotoID& id);
    void deletePhoto(const PhotoID& id);

    /// Newest first. Each drawing holds all that the ones before it did.
    std::vector<engine::FilePath> getNotePaths(const PhotoID& id) const;
    engine::FilePath getNotePath(const PhotoID& id, std::int64_t time) const;
    /// The time to save a drawing under, so that it is the newest even if the clock was put back.
    std::int64_t nextNoteTime(const PhotoID& id) const;
    /// Lists a drawing whose file has been written.
    void saveNotes(const PhotoID& id, std::int64_t time);
    void clearNotes(const PhotoID& id);

    /// These take files back from the slot's folders among the temporary files.
    void restorePhoto(const PhotoID& id);
    void restoreNotes(const PhotoID& id);

private:
    void findInFolders();
    void findInFlags();
    void notePhoto(const std::string& id);
    void noteDrawing(const std::string& baseName);
    void writePhotosFlag() const;
    void writeNotesFlag() const;

    std::string _photoFolder;
    std::string _notesFolder;
    std::vector<PhotoID> _photos;
    /// When each drawing of a photo was saved, newest first.
    std::map<PhotoID, std::vector<std::int64_t>> _notes;
};

} // namespace adventure
