#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// A new folder among the machine's temporary files, which only this user can enter. It is deleted
/// with everything in it when this object goes.
class PrivateFolder {
public:
    /// Throws when the folder cannot be made.
    explicit PrivateFolder(const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
