#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// A file's bytes, read-only, that the system reads in only as they are looked at. A large file
/// of which little is used, such as a font with many scripts, costs the process that little.
class MappedFile {
public:
    /// Null when the file cannot be read, or is empty.
    static std::unique_ptr<const MappedFile> open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(_start), _length}; }

private:
    MappedFile(const void* start, std::size_t length) : _start(start), _length(length) {}

    const void* _start;
    std::size_t _length;
};

} // namespace engine
