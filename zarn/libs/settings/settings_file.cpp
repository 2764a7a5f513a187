#include "zarn/libs/settings/settings_file.h"

#include "engine/base/json.h"
#include "zarn/libs/utilities/text.h"

#include <cmath>

namespace Pondrel::SettingsFile {
namespace {

using engine::Json;

/// A decimal or hexadecimal numeral, with blanks around it or without.
std::optional<Json> readNumber(const std::string& word) {
    const std::string numeral = Utilities::trimWhitespace(word);
    if (auto exact = engine::json::parse(numeral); exact && exact->is_number()) return exact;

    char* end = nullptr;
    const double number = std::strtod(numeral.c_str(), &end);
    const bool isWhole = !numeral.empty() && end == numeral.data() + numeral.size();
    if (!isWhole || !std::isfinite(number)) return std::nullopt;
    return Json(number);
}

Json readBareWord(std::string_view field) {
    const std::string word = Utilities::removeCharacter(field, ',');
    const std::string trimmed = Utilities::trimWhitespace(word);
    if (trimmed == "true" || trimmed == "false") return trimmed == "true";
    return readNumber(word).value_or(word);
}

/// The length of the quoted text or the list that the field begins with; 0 when there is none.
std::size_t enclosedLength(std::string_view field) {
    if (!field.starts_with('"') && !field.starts_with('[')) return 0;
    bool isQuoted = false;
    int depth = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            if (field[i] == '\\') ++i;
        } else {
            depth += (field[i] == '[') - (field[i] == ']');
        }
        if (!isQuoted && depth == 0) return i + 1;
    }
    return 0;
}

void readLine(std::string_view line, char separator, Json& settings) {
    const auto fields = Utilities::splitString(line, {&separator, 1});
    if (fields.size() < 2) return;
    const std::string& key = fields.front();

    // Inside quotes the separator and the comma are ordinary characters.
    const auto valueStart = line.find_first_not_of(separator, line.find(key) + key.size());
    const std::string value = Utilities::trimWhitespace(line.substr(valueStart));
    if (auto enclosed = engine::json::parse(value.substr(0, enclosedLength(value)))) {
        settings[key] = std::move(*enclosed);
    } else if (fields.size() == 2) {
        settings[key] = readBareWord(fields.back());
    }
}

} // namespace

Json parse(std::string_view text, char separator) {
    Json settings = Json::object();
    for (const auto& line : Utilities::splitString(text, "\r\n")) {
        readLine(line, separator, settings);
    }
    return settings;
}

std::string write(const Json& settings, char separator) {
    std::string text;
    for (const auto& [key, value] : engine::json::members(settings)) {
        if (!isWellFormedKey(key, separator)) continue;
        text += key + separator + engine::json::write(value) + ",\n";
    }
    return text;
}

bool isWellFormedKey(std::string_view key, char separator) {
    return !key.empty() && std::ranges::none_of(key, [separator](char character) {
        return character == separator || std::iscntrl(static_cast<unsigned char>(character));
    });
}

} // namespace Pondrel::SettingsFile
