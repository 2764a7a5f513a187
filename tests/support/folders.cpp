/*
 * Finds the repository's root, and moves whole files in and out of a scratch folder byte for byte.
 */
#include "tests/support/folders.h"

#include <fstream>
#include <iterator>

namespace test {

std::filesystem::path sourceFolder() {
    return SOURCE_FOLDER;
}

void ScratchFolder::write(const std::filesystem::path& name, std::string_view contents) const {
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name, std::ios::binary) << contents;
}

std::string ScratchFolder::read(const std::filesystem::path& name) const {
    std::ifstream file(path() / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace test
