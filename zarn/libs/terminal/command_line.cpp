/*
 * Turns a typed line into a command name and its arguments, then reads single arguments as text,
 * truth value or number. The line is first cut at white space, and words between an opening and a
 * closing quote are joined again. The first item becomes the name. Reading an argument never fails
 * hard: a bad index or word gives an empty value.
 */
#include "zarn/libs/terminal/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Pondrel {
namespace {

bool isQuote(char character) {
    return character == '"' || character == '\'';
}

/// A quote after an odd number of backslashes is escaped.
bool closesQuote(std::string_view word, char quote) {
    if (word.back() != quote) return false;
    word.remove_suffix(1);
    // For `ab\"` the quote is gone by now, leaving size 3 and the last other character at 1: 3 - 2
    // = 1 backslash, so the quote is escaped. With nothing but backslashes, `npos + 1` wraps to 0
    // and all are counted.
    const std::size_t backslashes = word.size() - (word.find_last_not_of('\\') + 1);
    return backslashes % 2 == 0;
}

std::string unquoted(std::string item) {
    if (!item.empty() && isQuote(item.front())) item.erase(0, 1);
    if (!item.empty() && isQuote(item.back())) item.pop_back();
    return item;
}

std::vector<std::string> splitIntoItems(std::string_view line) {
    std::vector<std::string> items;
    std::string openRun;
    std::istringstream words{std::string(line)};
    for (std::string word; words >> word;) {
        if (!openRun.empty()) {
            // The words are rejoined with one space, whatever white space stood between them.
            openRun += ' ' + word;
            if (!closesQuote(word, openRun.front())) continue;
            items.push_back(unquoted(openRun));
            openRun.clear();
        } else if (isQuote(word.front()) && !isQuote(word.back())) {
            openRun = word;
        } else {
            items.push_back(unquoted(word));
        }
    }
    if (!openRun.empty()) fmt::print("Missing matching quote for {}\n", openRun);
    return items;
}

} // namespace

std::string Arguments::text(std::size_t index) const {
    return index < words.size() ? words[index] : std::string();
}

std::optional<bool> Arguments::flag(std::size_t index) const {
    const std::string word = text(index);
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<double> Arguments::number(std::size_t index) const {
    const std::string word = text(index);
    const char* const end = word.data() + word.size();
    double value = 0;
    const auto result = std::from_chars(word.data(), end, value);
    // The check against `end` refuses "12px", and `isfinite` refuses "inf" and "nan", which
    // `from_chars` accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

CommandLine parseCommandLine(std::string_view line) {
    const std::vector<std::string> items = splitIntoItems(line);
    if (items.empty()) return {};
    const auto first = items.begin() + 1;
    // "give a nil 3" yields the name "give" and the single argument "a".
    return {.name = items.front(), .arguments = {{first, std::find(first, items.end(), "nil")}}};
}

} // namespace Pondrel
