#pragma once

#include "engine/files/file_path.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pondrel {

/// From the MD5 digest of a source text to its translation.
using TranslationTable = std::map<std::string, std::string>;

/// Turns texts marked with vertical bars into the current language.
class Language {
public:
    enum class Format { Json, Csv };

    struct Params {
        std::vector<std::string> supported{};
        /// The language the texts are written in; the first supported one when empty.
        std::string defaultLanguage{};
        /// The language to start in; the default one when empty.
        std::string initial{};
        Format format = Format::Json;
        /// The folder of the resources that holds the tables.
        std::string directory{};
        /// Rebuilds the tables at once, in the development simulator.
        bool rebuild = false;
        engine::Root buildBaseDir = engine::Root::Resource;
        /// A rebuild scans the files whose paths hold one of `includes` and none of `excludes`.
        /// These add to the service's own lists.
        std::vector<std::string> excludes{};
        std::vector<std::string> includes{};
    };

    using Value = std::variant<int, double, std::string>;

    void init(Params params);

    /// The text in the current language, or in that of `code`, without its bars. Each argument
    /// fills the next argument slot, written as a pair of angle brackets.
    std::string get(std::string_view text, const std::vector<Value>& arguments = {},
                    std::string_view code = {}) const;
    /// Formats as printf does and removes the bars, looking nothing up.
    static std::string format(std::string_view text, const std::vector<Value>& values);
    /// What a text is listed under in a table.
    static std::string keyOf(std::string_view text);

    /// False, with nothing changed, when the language is not supported.
    bool change(const std::string& code);
    const std::string& current() const { return _current; }
    /// The languages that have a table.
    std::vector<std::string> list() const;
    bool isSupported(std::string_view code) const;
    bool isLanguageLoaded(std::string_view code) const { return _tables.contains(code); }
    /// True when this call read the language's table.
    bool loadLanguage(const std::string& code);

    /// In the development simulator, brings every table into line with the marked texts of the
    /// sources and data files, keeping the translations made. False when it could not.
    bool build();

private:
    using Tables = std::map<std::string, TranslationTable, std::less<>>;

    std::string tablePath(const std::string& code) const;
    bool writeTables(const Tables& tables) const;

    Params _params;
    std::string _current;
    Tables _tables;
};

Language& language();

} // namespace Pondrel
