#pragma once

#include "engine/files/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pondrel {

/// A file among the documents that holds a player's progress. It is replaced whole or not at all,
/// and one that could not be read or understood is never written over.
class SaveFile {
public:
    explicit SaveFile(std::string name) : _path(std::move(name), engine::Root::Documents) {}

    const engine::FilePath& path() const { return _path; }
    bool exists() const;
    std::optional<std::string> read();
    /// Moves a file that does not decode, when there is one, to a new name ending in ".damaged".
    void setAside();
    /// Sets aside a damaged file that was read, so that nothing writes over it; false when it
    /// cannot be, and then the file must not be written.
    [[nodiscard]] bool isReadyToWrite();
    /// A file of a set may leave its folder to be flushed once for all of them.
    [[nodiscard]] bool write(std::string_view contents,
                             engine::Files::Flush flush = engine::Files::Flush::FileAndFolder);
    bool remove();
    /// Why the last read or write that failed did so, in the system's words.
    const std::string& failure() const { return _failure; }

private:
    engine::FilePath _path;
    bool _mustBeSetAside = false;
    std::string _failure;
};

} // namespace Pondrel
