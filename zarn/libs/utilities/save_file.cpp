/*
 * Guards one save file: a read that fails on an existing file leaves a mark, and the next write
 * first moves that file out of the way, refusing to write when the move fails. Reading prefers
 * contents that still wait in a SaveSet journal. Contents that can be read but not decoded are not
 * noticed here, so whoever decodes them has to call setAside.
 */
#include "zarn/libs/utilities/save_file.h"

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/save_set.h"

namespace Pondrel {

bool SaveFile::exists() const {
    return Utilities::fileExists(_path.name);
}

std::optional<std::string> SaveFile::read() {
    // A save of several files that is not finished yet holds the newest contents.
    if (auto pending = SaveSet::pendingContents(_path.name)) {
        _mustBeSetAside = false;
        return pending;
    }
    auto contents = files().read(_path);
    _mustBeSetAside = !contents && exists();
    if (!contents) _failure = files().lastFailure();
    return contents;
}

void SaveFile::setAside() {
    _mustBeSetAside = false;
    if (!exists()) return;
    const std::string name = _path.name + ".damaged";
    engine::FilePath refuge(name, _path.root);
    // Names are tried in order until one is free: a.damaged, then a.damaged-2, then a.damaged-3.
    for (int copy = 2; files().exists(refuge); ++copy) {
        refuge.name = fmt::format("{}-{}", name, copy);
    }
    // A failed rename raises the mark again, so write refuses and the next attempt tries the move
    // once more.
    _mustBeSetAside = !files().rename(_path, refuge);
    if (_mustBeSetAside) {
        _failure =
            fmt::format("the damaged file could not be set aside ({})", files().lastFailure());
    } else {
        engine::logWarning("{} is damaged; kept as {}", _path.name, refuge.name);
    }
}

bool SaveFile::isReadyToWrite() {
    if (_mustBeSetAside) setAside();
    return !_mustBeSetAside;
}

bool SaveFile::write(std::string_view contents, engine::Files::Flush flush) {
    if (!isReadyToWrite()) return false;
    if (Utilities::writeOutFile(contents, _path.name, _path.root, flush)) return true;
    _failure = files().lastFailure();
    return false;
}

bool SaveFile::remove() {
    return files().remove(_path);
}

} // namespace Pondrel
