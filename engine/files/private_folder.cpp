/*
 * Makes a folder with a unique name, and deletes it with the object.
 */
#include "engine/files/private_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

PrivateFolder::PrivateFolder(const std::string& prefix) {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX");
    // mkdtemp writes the name it chose into pattern.
    if (error || !mkdtemp(pattern.data())) {
        throw std::runtime_error("A temporary folder could not be made.");
    }
    _path = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    // Errors are dropped, as a destructor must not throw.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine
