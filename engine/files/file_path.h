#pragma once

#include <compare>
#include <string>

namespace engine {

/// The four folders a program may use. Resource is read-only.
enum class Root { Resource, Documents, Temporary, Caches };

/// A file or folder below one of the roots, with "/" between folders.
struct FilePath {
    FilePath() = default;
    FilePath(std::string name, Root root = Root::Resource) : name(std::move(name)), root(root) {}
    FilePath(const char* name, Root root = Root::Resource) : name(name), root(root) {}

    std::string name;
    Root root = Root::Resource;

    friend auto operator<=>(const FilePath&, const FilePath&) = default;
};

} // namespace engine
