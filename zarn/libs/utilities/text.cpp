/*
 * Works on text byte by byte with ASCII ranges, so it depends on no locale and never takes a byte
 * of a multi-byte character for a letter or a space. The functions take views and return new
 * strings, leaving the input alone. Splitting is the base of much of the rest: words, path parts
 * and file extensions are all fields from splitString, which has no empty ones, so doubled,
 * leading or trailing separators do not shift an index.
 */
#include "zarn/libs/utilities/text.h"

#include <algorithm>

namespace Pondrel::Utilities {
namespace {

constexpr std::string_view whitespace = " \t\n\v\f\r";

bool isUpper(char character) {
    return character >= 'A' && character <= 'Z';
}

bool isLower(char character) {
    return character >= 'a' && character <= 'z';
}

bool isLetterOrDigit(char character) {
    return isUpper(character) || isLower(character) || (character >= '0' && character <= '9');
}

char upper(char character) {
    return isLower(character) ? static_cast<char>(character - 'a' + 'A') : character;
}

char lower(char character) {
    return isUpper(character) ? static_cast<char>(character - 'A' + 'a') : character;
}

template <typename Predicate>
std::string without(std::string_view text, Predicate isUnwanted) {
    std::string kept(text);
    std::erase_if(kept, isUnwanted);
    return kept;
}

// An index past the last field gives nothing, which the callers turn into an empty string or pass
// on.
std::optional<std::string> field(std::string_view text, std::string_view separator,
                                 std::size_t index) {
    const auto fields = splitString(text, separator);
    if (index >= fields.size()) return std::nullopt;
    return fields[index];
}

} // namespace

int countWords(std::string_view text) {
    return static_cast<int>(splitString(text, whitespace).size());
}

std::string removeWhitespace(std::string_view text) {
    return without(text,
                   [](char character) { return whitespace.find(character) != whitespace.npos; });
}

// For "  ab " the first kept position is 2 and the last is 3, so 3 + 1 - 2 = 2 characters are
// taken.
std::string trimWhitespace(std::string_view text) {
    const auto first = text.find_first_not_of(whitespace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(whitespace) + 1 - first));
}

std::vector<std::string> splitString(std::string_view text, std::string_view separators) {
    std::vector<std::string> fields;
    auto start = text.find_first_not_of(separators);
    // At the last field end is npos: substr then stops at the end of the text, and the next search
    // from npos finds nothing, which ends the loop. "a::b" split at ":" gives "a" and "b".
    while (start != text.npos) {
        const auto end = text.find_first_of(separators, start);
        fields.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string capitaliseFirstLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result.front() = upper(result.front());
    return result;
}

std::string decapitaliseFirstLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result.front() = lower(result.front());
    return result;
}

std::string splitCamelCase(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        if (isUpper(character)) spaced += ' ';
        spaced += character;
    }
    return capitaliseFirstLetter(spaced);
}

std::string toCamelCase(std::string_view text) {
    return decapitaliseFirstLetter(removeWhitespace(text));
}

// Bytes from 0x80 up are kept, so accented letters in UTF-8 stay whole. The cast matters because
// char may be signed, and such bytes would then compare as negative.
std::string removeSpecialChars(std::string_view text) {
    return without(text, [](char character) {
        const bool isAscii = static_cast<unsigned char>(character) < 0x80;
        return isAscii && !isLetterOrDigit(character);
    });
}

std::string removeCharacter(std::string_view text, char unwanted) {
    return without(text, [unwanted](char character) { return character == unwanted; });
}

// Empty text passes, as no character in it fails.
bool isAlphaNumeric(std::string_view text) {
    return std::ranges::all_of(text, isLetterOrDigit);
}

Replaced replaceSpecialCharactersInString(std::string_view text, std::string_view find,
                                          std::string_view replacement) {
    Replaced result;
    // An empty search text would be found at 0 for ever, so it ends the loop at once. The search
    // resumes behind each match and never reads the replacement: "aaa" with "aa" replaced by "b"
    // gives "ba" and a count of 1.
    for (auto at = text.find(find); !find.empty() && at != text.npos; at = text.find(find)) {
        result.text.append(text.substr(0, at)).append(replacement);
        ++result.count;
        text.remove_prefix(at + find.size());
    }
    result.text += text;
    return result;
}

std::string getFilenameFromPath(std::string_view path) {
    const auto parts = splitString(path, "/");
    return parts.empty() ? "" : parts.back();
}

std::string removeFilenameFromPath(std::string_view path) {
    return field(path, "/", 0).value_or("");
}

// "door" has one field and gives nothing.
std::optional<std::string> getExtensionFromFilename(std::string_view filename) {
    return field(filename, ".", 1);
}

std::string getFileFromFilename(std::string_view filename) {
    return field(filename, ".", 0).value_or("");
}

} // namespace Pondrel::Utilities
