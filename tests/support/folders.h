#pragma once

#include "engine/files/private_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The root of the repository.
std::filesystem::path sourceFolder();

/// A new, empty folder that is deleted with everything in it when this object goes.
class ScratchFolder : public engine::PrivateFolder {
public:
    ScratchFolder() : PrivateFolder("kelvane-test") {}

    /// Writes a file below the folder, making the folders on the way.
    void write(const std::filesystem::path& name, std::string_view contents) const;
    std::string read(const std::filesystem::path& name) const;
};

} // namespace test
