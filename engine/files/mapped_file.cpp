/*
 * Maps a regular file into memory and unmaps it when the MappedFile goes, so a view from bytes
 * must not be used after that.
 */
#include "engine/files/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<const MappedFile> MappedFile::open(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    void* start = MAP_FAILED;
    // mmap refuses a length of zero. Whatever fails this test leaves start at MAP_FAILED, and the
    // result is null.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        start = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                     descriptor, 0);
    }
    // The mapping outlives the descriptor.
    ::close(descriptor);
    if (start == MAP_FAILED) return nullptr;
    return std::unique_ptr<const MappedFile>(
        new MappedFile(start, static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    munmap(const_cast<void*>(_start), _length);
}

} // namespace engine
