#pragma once

#include "zarn/libs/utilities/save_file.h"

#include <vector>

namespace Pondrel {

/// Files that change together, as a save slot's flags and items do: however a write of them is
/// cut short, they then hold all of their old contents or all of the new. The new contents go
/// whole into one journal first, then into the files, and the journal goes last; a journal that a
/// stopped program left behind is finished at the next start. The files keep their own formats.
class SaveSet {
public:
    /// The journal is the name followed by ".journal" among the documents. Each file of the set
    /// is named for it, as "slot1.pondrelData" is for "slot1".
    explicit SaveSet(std::string name);

    /// False, and the set will not be written, when the file cannot be: it is damaged, and could
    /// not be set aside.
    bool add(SaveFile& file, std::string contents);
    /// False when the set could not be written, in which case the files are as they were. Once the
    /// journal is written the new contents are saved: a file that cannot yet take its own is read
    /// from the journal until it can.
    [[nodiscard]] bool write();
    /// Why the last write that failed did so, in the system's words.
    const std::string& failure() const { return _failure; }

    /// Writes the files of a journal that was left behind, and removes it. False when there is
    /// one that could not be finished; a journal that is not one of this program's is set aside.
    static bool finish(const std::string& name);
    /// Finishes every journal among the documents.
    static void finishAll();
    /// What a journal that is not finished yet holds for a file; nothing when none does.
    static std::optional<std::string> pendingContents(const std::string& file);

private:
    struct Entry {
        std::string name;
        std::string contents;
    };
    using Entries = std::vector<Entry>;

    /// Nothing when there is no journal, or when it was set aside as not one of this program's.
    static std::optional<Entries> readJournal(const std::string& name, SaveFile& journal);
    /// Writes the files and then removes the journal; false, with the journal kept, when one of
    /// the files could not be written.
    static bool writeFiles(const Entries& entries, SaveFile& journal, std::string& failure);

    std::string _name;
    SaveFile _journal;
    Entries _entries;
    bool _isRefused = false;
    std::string _failure;
};

} // namespace Pondrel
