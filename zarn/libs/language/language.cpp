/*
 * Translates the game's texts and, in the simulator, rebuilds the translation files from the texts
 * marked in the sources. A table maps the MD5 of a source text to its translation, so the source
 * text itself is the key and the fallback. init() sets the parameters that everything else reads,
 * then change() picks a language and loads its table, which get() looks in. build() loads every
 * supported language, makes new tables in memory, writes them and only then puts them in use.
 */
#include "zarn/libs/language/language.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/language/marked_texts.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/lists.h"
#include "zarn/libs/utilities/text.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace Pondrel {
namespace {

using engine::Root;
using Format = Language::Format;

constexpr std::string_view argumentSlot = "<>";
constexpr auto extension = ".pondrelLanguage";

std::string withoutBars(std::string_view text) {
    return Utilities::removeCharacter(text, MarkedTexts::marker);
}

std::string textOf(const Language::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::optional<TranslationTable> parseTable(std::string_view text, Format format) {
    TranslationTable table;
    if (format == Format::Csv) {
        for (const auto& line : Utilities::splitString(text, "\r\n")) {
            const auto fields = Utilities::splitString(line, ":");
            // A line holds the text, a colon, the key and a comma: `Play:k1,` stores Play under
            // k1. Lines that do not split into exactly two fields are skipped.
            if (fields.size() == 2) table[Utilities::removeCharacter(fields[1], ',')] = fields[0];
        }
        return table;
    }
    const engine::Json entries = Utilities::jsonDecode(text);
    // Nothing, unlike an empty table, tells loadLanguage that the file is damaged. Entries that
    // are not strings are left out.
    if (!Utilities::isKeyedTable(entries)) return std::nullopt;
    for (const auto& [key, value] : engine::json::members(entries)) {
        if (value.is_string()) table[key] = value.get<std::string>();
    }
    return table;
}

std::string writeTable(const TranslationTable& table, Format format) {
    // The replace handler puts a substitute for invalid UTF-8, where the default one would throw.
    if (format == Format::Json) {
        // An entry to a line, since translators edit these files.
        return engine::Json(table).dump(2, ' ', false, engine::Json::error_handler_t::replace) +
               '\n';
    }
    std::string lines;
    for (const auto& [key, text] : table) {
        // Such a text would read back as its last line alone.
        if (text.find_first_of("\r\n") == text.npos) lines += fmt::format("{}:{},\n", text, key);
    }
    return lines;
}

/// The folder that a rebuild writes to, as the documents of a file system of its own: to the rest
/// of the game the resources are read-only.
std::optional<engine::Files> openForBuilding(Root root) {
    const auto folder = files().locate({"", root});
    if (!folder) return std::nullopt;
    return std::optional<engine::Files>(std::in_place, engine::Directories{.documents = *folder});
}

} // namespace

void Language::init(Params params) {
    _params = std::move(params);
    // Tables from an earlier init may belong to another folder or format, and loadLanguage would
    // not read a language again while it is held.
    _tables.clear();
    if (_params.defaultLanguage.empty() && !_params.supported.empty()) {
        _params.defaultLanguage = _params.supported.front();
    }
    if (!_params.directory.empty() && !device().isReal()) {
        auto base = openForBuilding(_params.buildBaseDir);
        if (base) base->makeFolder({_params.directory, Root::Documents});
    }
    // The first call fails only for an unsupported code, not for a missing table. The rebuild
    // follows because it needs the default language and the parameters settled above.
    if (!change(_params.initial)) change(_params.defaultLanguage);
    if (_params.rebuild) build();
}

std::string Language::keyOf(std::string_view text) {
    // A text has the same key with or without its marks.
    return engine::md5(withoutBars(text));
}

std::string Language::get(std::string_view text, const std::vector<Value>& arguments,
                          std::string_view code) const {
    // Stays as it is when the language is not loaded or has no such entry; nothing is loaded from
    // here.
    std::string result(text);
    const auto table = _tables.find(code.empty() ? std::string_view(_current) : code);
    if (table != _tables.end()) {
        const auto entry = table->second.find(keyOf(text));
        if (entry != table->second.end()) result = entry->second;
    }
    // Each argument fills the first slot that is left: `<> of <>` with 3 and 5 gives `3 of 5`.
    // Spare arguments are dropped and spare slots stay.
    for (const Value& argument : arguments) {
        const auto slot = result.find(argumentSlot);
        if (slot != result.npos) result.replace(slot, argumentSlot.size(), textOf(argument));
    }
    return withoutBars(result);
}

std::string Language::format(std::string_view text, const std::vector<Value>& values) {
    // Fills printf-style places in the text as given; unlike get(), it looks up no translation.
    fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
    for (const Value& value : values) {
        std::visit([&](const auto& held) { arguments.push_back(held); }, value);
    }
    const fmt::basic_format_args<fmt::printf_context> view(arguments);
    return withoutBars(fmt::vsprintf(fmt::string_view(text), view));
}

bool Language::change(const std::string& code) {
    if (!isSupported(code)) return false;
    // The language is switched even if its table cannot be loaded, and get() then returns the
    // source texts.
    _current = code;
    loadLanguage(code);
    return true;
}

std::vector<std::string> Language::list() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : _tables) codes.push_back(code);
    return codes;
}

bool Language::isSupported(std::string_view code) const {
    return Utilities::tableContains(_params.supported, code);
}

std::string Language::tablePath(const std::string& code) const {
    // In a folder `texts`, the code `en` gives `texts/en.pondrelLanguage`.
    return (_params.directory.empty() ? "" : _params.directory + '/') + code + extension;
}

bool Language::loadLanguage(const std::string& code) {
    // False also means that the table was there already, so a caller that wants to know whether it
    // is loaded must ask isLanguageLoaded.
    if (isLanguageLoaded(code) || !isSupported(code)) return false;
    const auto text = Utilities::readInFile(tablePath(code));
    auto table = text ? parseTable(*text, _params.format) : std::nullopt;
    if (table) _tables[code] = std::move(*table);
    return table.has_value();
}

bool Language::build() {
    if (!device().isSimulator()) return false;
    for (const auto& code : _params.supported) {
        loadLanguage(code);
        // A file that exists but did not load stops the rebuild before anything is written, since
        // its translations would be replaced by source texts.
        if (!isLanguageLoaded(code) && Utilities::fileExists(tablePath(code), Root::Resource)) {
            engine::logWarning("No rebuild: it would write over the damaged {}", tablePath(code));
            return false;
        }
    }

    const auto texts = MarkedTexts::collect(_params.includes, _params.excludes);
    // Built apart from _tables, because get() still reads the old translations from there.
    Tables rebuilt;
    for (const auto& code : _params.supported) {
        // The default language takes its texts straight from the sources. The others keep what
        // they had, or get the source text where there is no translation yet. Entries whose text
        // is no longer marked drop out.
        const bool keepsEntries = code != _params.defaultLanguage;
        TranslationTable& table = rebuilt[code];
        for (const auto& text : texts)
            table[keyOf(text)] = keepsEntries ? get(text, {}, code) : text;
    }
    // If a write fails, the tables in memory stay as they were.
    if (!writeTables(rebuilt)) return false;
    _tables = std::move(rebuilt);
    return true;
}

bool Language::writeTables(const Tables& tables) const {
    auto base = openForBuilding(_params.buildBaseDir);
    if (!base) return false;
    for (const auto& [code, table] : tables) {
        // Documents means the build folder here, as openForBuilding set it up.
        const engine::FilePath path(tablePath(code), Root::Documents);
        if (!base->write(path, writeTable(table, _params.format))) return false;
    }
    // Only now that the new tables are safe do those of languages no longer supported go.
    for (const auto& name : base->list({_params.directory, Root::Documents})) {
        if (!name.ends_with(extension)) continue;
        // From `fr.pondrelLanguage` this takes `fr`. Files with another ending were passed over
        // above and are left alone.
        const std::string code = name.substr(0, name.rfind('.'));
        if (!isSupported(code)) base->remove({tablePath(code), Root::Documents});
    }
    return true;
}

} // namespace Pondrel
