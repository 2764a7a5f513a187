/*
 * Extracts the string literals of C++ source as the values they have at run time, in a single pass
 * without a real parser. Scanner keeps the unread source in _rest, and each step removes one
 * comment, literal, space or token from its front. Comments and character constants are consumed
 * whole, so a quotation mark inside them cannot open a string. Literals with only spaces or
 * comments between them are joined through _isAfterLiteral, as the compiler joins them.
 */
#include "zarn/libs/language/string_literals.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Pondrel {
namespace {

std::string toUtf8(char32_t code) {
    return engine::encodeUtf8({&code, 1});
}

bool isWordCharacter(char character) {
    return character == '_' || std::isalnum(static_cast<unsigned char>(character));
}

/// Reads just enough of C++ to tell literals from comments and code.
class Scanner {
public:
    explicit Scanner(std::string_view source) : _rest(source) {}

    std::vector<std::string> run() {
        while (!_rest.empty()) step();
        return std::move(_literals);
    }

private:
    void step() {
        if (skip("//")) {
            takeUntil("\n");
        } else if (skip("/*")) {
            takeUntil("*/");
        } else if (skip("R\"") || skip("u8R\"")) {
            // The inner call runs first and reads the delimiter, from which the ending is built:
            // for R"x(a"b)x" it gives x, the ending is )x" and the value is a"b. Backslashes stay
            // as they are.
            add(takeUntil(')' + takeUntil("(") + '"'));
        } else if (skip("\"") || skip("u8\"")) {
            add(takeQuoted('"'));
        } else if (std::isspace(static_cast<unsigned char>(_rest.front()))) {
            // Neither this branch nor the comment branches clear _isAfterLiteral, so "a" and "b"
            // on separate lines become ab.
            take();
        } else {
            skipToken();
            _isAfterLiteral = false;
        }
    }

    // Takes a whole word at once, so that an R ending a longer name is not read as the prefix of a
    // raw string.
    void skipToken() {
        const char first = take();
        if (first == '\'') takeQuoted('\'');
        if (!isWordCharacter(first)) return;
        // In a number, an apostrophe only separates digits.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(first));
        while (!_rest.empty() && (isWordCharacter(_rest[0]) || (isNumber && _rest[0] == '\'')))
            take();
    }

    void add(const std::string& literal) {
        if (!_isAfterLiteral) _literals.emplace_back();
        _literals.back() += literal;
        _isAfterLiteral = true;
    }

    // Expects the opening quote to be gone already. A line end also stops it, so an unclosed quote
    // affects no more than its own line.
    std::string takeQuoted(char quote) {
        std::string value;
        while (!_rest.empty()) {
            const char character = take();
            if (character == quote || character == '\n') break;
            value += character == '\\' && !_rest.empty() ? takeEscape() : std::string{character};
        }
        return value;
    }

    // The backslash is already taken and at least one character must remain, since _rest[0] is
    // read unchecked. A backslash before a line end joins the lines and yields nothing.
    std::string takeEscape() {
        if (skip("\n")) return {};
        if (skip("u")) return toUtf8(takeNumber(16, 4));
        if (skip("U")) return toUtf8(takeNumber(16, 8));
        if (skip("x")) return {static_cast<char>(takeNumber(16, 2))};
        // At most three octal digits belong to the escape, so \1234 gives S followed by 4.
        if (_rest[0] >= '0' && _rest[0] <= '7') return {static_cast<char>(takeNumber(8, 3))};
        constexpr std::string_view letters = "abfnrtv";
        constexpr std::string_view controls = "\a\b\f\n\r\t\v";
        const char character = take();
        // The two strings run in parallel: n is at index 3 in both. Characters not listed, such as
        // a quote or a backslash, stand for themselves.
        const auto index = letters.find(character);
        return {index == letters.npos ? character : controls[index]};
    }

    // Without a valid digit the result is 0 and nothing is consumed.
    unsigned takeNumber(int base, std::size_t mostDigits) {
        unsigned number = 0;
        const char* const last = _rest.data() + std::min(mostDigits, _rest.size());
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars stops at `last`.
        _rest.remove_prefix(std::from_chars(_rest.data(), last, number, base).ptr - _rest.data());
        return number;
    }

    /// The ending is passed over, and left out of what is given.
    std::string takeUntil(const std::string& ending) {
        // When the ending is missing, find gives npos and the whole rest is taken, which ends the
        // scan.
        const std::string taken(_rest.substr(0, _rest.find(ending)));
        _rest.remove_prefix(taken.size());
        skip(ending);
        return taken;
    }

    bool skip(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    char take() {
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    std::string_view _rest;
    std::vector<std::string> _literals;
    bool _isAfterLiteral = false;
};

} // namespace

std::vector<std::string> stringLiterals(std::string_view source) {
    return Scanner(source).run();
}

} // namespace Pondrel
