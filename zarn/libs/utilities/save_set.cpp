#include "zarn/libs/utilities/save_set.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>

namespace Pondrel {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr std::string_view journalExtension = ".journal";

/// A file of the set that a journal may name: one beside it, and named for it.
bool belongsTo(const std::string& name, const std::string& file) {
    return file.starts_with(name + ".") && file.find('/') == std::string::npos &&
           !file.ends_with(journalExtension);
}

} // namespace

SaveSet::SaveSet(std::string name)
    : _name(std::move(name)), _journal(_name + std::string(journalExtension)) {}

bool SaveSet::add(SaveFile& file, std::string contents) {
    if (!belongsTo(_name, file.path().name) || !file.isReadyToWrite()) {
        _failure = belongsTo(_name, file.path().name) ? file.failure() : "it is not of the set";
        _isRefused = true;
        return false;
    }
    std::erase_if(_entries, [&](const Entry& entry) { return entry.name == file.path().name; });
    _entries.push_back({file.path().name, std::move(contents)});
    return true;
}

bool SaveSet::write() {
    if (_isRefused) return false;
    // A journal that could not be finished earlier holds files that this write may leave out.
    Entries entries = readJournal(_name, _journal).value_or(Entries{});
    for (const Entry& entry : _entries) {
        std::erase_if(entries, [&](const Entry& old) { return old.name == entry.name; });
        entries.push_back(entry);
    }
    Json journal = Json::object();
    for (const auto& [name, contents] : entries) journal[name] = contents;
    if (!_journal.write(json::write(journal))) {
        _failure = _journal.failure();
        return false;
    }
    writeFiles(entries, _journal, _failure);
    return true;
}

bool SaveSet::finish(const std::string& name) {
    SaveFile journal(name + std::string(journalExtension));
    const auto entries = readJournal(name, journal);
    std::string failure;
    return !entries || writeFiles(*entries, journal, failure);
}

void SaveSet::finishAll() {
    for (const std::string& file : files().list({"", engine::Root::Documents})) {
        if (file.ends_with(journalExtension) && file.size() > journalExtension.size()) {
            finish(file.substr(0, file.size() - journalExtension.size()));
        }
    }
}

std::optional<std::string> SaveSet::pendingContents(const std::string& file) {
    const std::string name = file.substr(0, file.find('.'));
    SaveFile journal(name + std::string(journalExtension));
    const auto entries = belongsTo(name, file) ? readJournal(name, journal) : std::nullopt;
    if (!entries) return std::nullopt;
    const auto entry = std::ranges::find(*entries, file, &Entry::name);
    return entry == entries->end() ? std::nullopt : std::optional(entry->contents);
}

std::optional<SaveSet::Entries> SaveSet::readJournal(const std::string& name, SaveFile& journal) {
    if (!journal.exists()) return std::nullopt;
    // Not through the journal's own reading, which would look for a journal of the journal.
    const auto text = files().read(journal.path());
    const auto record = text ? json::parse(*text) : std::nullopt;
    Entries entries;
    if (record && record->is_object()) {
        for (const auto& [file, contents] : json::members(*record)) {
            if (!belongsTo(name, file) || !contents.is_string()) break;
            entries.push_back({file, contents.get<std::string>()});
        }
    }
    if (!record || !record->is_object() || entries.size() != record->size()) {
        journal.setAside();
        return std::nullopt;
    }
    return entries;
}

bool SaveSet::writeFiles(const Entries& entries, SaveFile& journal, std::string& failure) {
    // The journal holds them all until it is removed, so their new names need only be on the
    // disk by then, and the folder is flushed once for all of them.
    for (const auto& [name, contents] : entries) {
        SaveFile file(name);
        if (!file.write(contents, engine::Files::Flush::FileOnly)) {
            failure = file.failure();
            engine::logWarning("{} is kept, and {} read from it, until that can be written",
                               journal.path().name, name);
            return false;
        }
    }
    files().flushFolderOf(journal.path());
    journal.remove();
    return true;
}

} // namespace Pondrel
