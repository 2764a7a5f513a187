#include "zarn/libs/random/random.h"

#include "engine/environment.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>
#include <random>

namespace Pondrel {
namespace {

/// With this multiplier, 32-bit multiply-with-carry has a period of about 2^63.
constexpr std::uint64_t multiplier = 4'294'957'665;
constexpr std::uint64_t lowerHalf = 0xffff'ffff;
constexpr int largestDraw = 0xffff;

constexpr auto commonSymbols = "!@#$%^&*()_+-={}|[]`~";

std::string charactersBetween(char first, char last) {
    std::string characters;
    for (char character = first; character <= last; ++character) characters += character;
    return characters;
}

std::string lettersOf(const Alphabet& alphabet) {
    return (alphabet.includeLowercase ? charactersBetween('a', 'z') : "") +
           (alphabet.includeUppercase ? charactersBetween('A', 'Z') : "");
}

std::string charactersOf(const Alphabet& alphabet, const std::string& symbols) {
    return (alphabet.includeSymbols ? symbols : "") +
           (alphabet.includeNumbers ? charactersBetween('0', '9') : "") + lettersOf(alphabet) +
           (alphabet.includeSpaces ? " " : "");
}

std::string withoutRepeats(const std::string& text) {
    std::string kept;
    for (const char character : text) {
        if (kept.find(character) == std::string::npos) kept += character;
    }
    return kept;
}

} // namespace

void Random::seed(std::optional<std::uint64_t> seed) {
    _general.seed(seed ? *seed : platform().environment().seed);
    // A carry from 1 to below the multiplier's keeps clear of the two states that never change.
    const std::uint64_t carry = 1 + _general() % (multiplier - 2);
    _state = carry << 32 | (_general() & lowerHalf);
}

int Random::inRange() {
    _state = multiplier * (_state & lowerHalf) + (_state >> 32);
    return static_cast<int>(_state & largestDraw);
}

int Random::inRange(int min, int max) {
    const std::int64_t count = std::max<std::int64_t>(1, std::int64_t{max} - min + 1);
    return static_cast<int>(min + inRange() % count);
}

std::string Random::draw(int length, const std::string& characters) {
    std::string text;
    for (int i = 0; i < length && !characters.empty(); ++i) text += *fromList(characters);
    return text;
}

std::string Random::string(int length, Alphabet alphabet) {
    return draw(length, charactersOf(alphabet, commonSymbols));
}

std::string Random::stringEX(int length, std::optional<StringOptions> options) {
    if (!options || length < 1) return draw(length, charactersBetween(' ', '~'));

    const std::string symbols =
        charactersBetween('!', '/') + charactersBetween(':', '@') + charactersBetween('{', '~');
    std::string text = draw(length, charactersOf(options->alphabet, symbols));
    if (options->beginWithALetter) text = draw(1, lettersOf(options->alphabet)) + text;
    return options->excludeDuplicates ? withoutRepeats(text) : text;
}

engine::Rgba Random::colour() {
    const auto channel = [this] { return inRange(100) * 0.01; };
    return {channel(), channel(), channel()};
}

std::string Random::uuid() {
    constexpr auto digits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& character : id) {
        if (character == 'x') character = digits[inRange(0x0, 0xf)];
        if (character == 'y') character = digits[inRange(0x8, 0xb)];
    }
    return id;
}

} // namespace Pondrel
