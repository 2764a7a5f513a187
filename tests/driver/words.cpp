/*
 * Splits one command into words by eating a string from the left. The constructor strips the
 * comment and the outer spaces, and each read then removes what it returns, so the order of calls
 * is the order of the words. Spaces and comment marks inside quotes do not split anything.
 */
#include "tests/driver/words.h"

#include "tests/driver/test_game.h"
#include "zarn/libs/utilities/text.h"

#include <charconv>

namespace test {
namespace {

using Pondrel::Utilities::trimWhitespace;

std::size_t findOutsideQuotes(std::string_view text, std::string_view wanted) {
    bool isQuoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') isQuoted = !isQuoted;
        if (!isQuoted && text.substr(at).starts_with(wanted)) return at;
    }
    return text.size();
}

} // namespace

Words::Words(std::string_view line) {
    // The added space lets a "#" at the very start match " #" too, so a line that is all comment
    // becomes empty, while "a#b" stays whole.
    const std::string padded = " " + trimWhitespace(line);
    _rest = trimWhitespace(padded.substr(0, findOutsideQuotes(padded, " #")));
}

bool Words::nextIsNumber() const {
    return !isEmpty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '-');
}

std::string Words::word() {
    if (isEmpty()) throw DriverError("the command is too short");
    const std::size_t end = findOutsideQuotes(_rest, " ");
    std::string word = _rest.substr(0, end);
    _rest = trimWhitespace(_rest.substr(end));
    // Quotes may sit inside a word: `text:"New game"` is read as one word and comes out as
    // `text:New game`.
    std::erase(word, '"');
    return word;
}

double Words::number() {
    const std::string digits = word();
    const char* const end = digits.data() + digits.size();
    double value = 0;
    // The number must use up the word, so "12px" is refused.
    if (digits.empty() || std::from_chars(digits.data(), end, value).ptr != end) {
        throw DriverError(digits + " is not a number");
    }
    return value;
}

std::string Words::rest() {
    return std::exchange(_rest, {});
}

std::string Words::text() {
    const std::string text = rest();
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    const bool isQuoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

} // namespace test
