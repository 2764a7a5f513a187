#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Diagnostics;
class Files;
class Font;

/// Finds fonts by name, among the resources and then on the machine, and loads each once.
class FontLibrary {
public:
    FontLibrary(Files& files, Diagnostics& diagnostics);

    /// The system font stands in for an empty name, and for a font that is absent or damaged.
    /// Null only when the machine has not even the fallback.
    std::shared_ptr<Font> get(const std::string& name);
    /// For the characters that a font lacks.
    std::shared_ptr<Font> fallback();
    void setSystemFont(std::string name) { _systemFont = std::move(name); }

private:
    std::shared_ptr<Font> find(const std::string& name);
    std::optional<std::filesystem::path> locate(const std::string& name);

    Files& _files;
    Diagnostics& _diagnostics;
    std::string _systemFont;
    std::map<std::string, std::shared_ptr<Font>> _loaded;
    /// By file name, with and without the extension.
    std::optional<std::map<std::string, std::filesystem::path>> _installed;
};

} // namespace engine
