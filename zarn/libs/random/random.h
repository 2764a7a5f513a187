#pragma once

#include "engine/base/rgba.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>
#include <string>

namespace Pondrel {

/// The classes of character that a random text is drawn from.
struct Alphabet {
    bool includeSymbols = true;
    bool includeNumbers = true;
    bool includeLowercase = true;
    bool includeUppercase = true;
    bool includeSpaces = true;
};

struct StringOptions {
    Alphabet alphabet{};
    /// Puts one more character, a letter, in front.
    bool beginWithALetter = false;
    /// Keeps only the first of each character, so the text may come out shorter.
    bool excludeDuplicates = true;
};

/// The game's one source of random choices. The same seed gives the same choices.
class Random {
public:
    /// Without a seed, these take the one that the engine was started with.
    void init(std::optional<std::uint64_t> seed = {}) { this->seed(seed); }
    void seed(std::optional<std::uint64_t> seed = {});

    /// The generator's raw draw, from 0 to 65535.
    int inRange();
    /// From 0 to `max`, both included.
    int inRange(int max) { return inRange(0, max); }
    /// Both ends included.
    int inRange(int min, int max);
    bool coinFlip() { return inRange(0, 1) == 1; }

    /// A copy of one element, which for a map is a key and its value; nothing when there is none.
    template <std::ranges::sized_range List>
    std::optional<std::ranges::range_value_t<List>> fromList(const List& list) {
        if (std::ranges::empty(list)) return std::nullopt;
        const int last = static_cast<int>(std::ranges::size(list)) - 1;
        return *std::next(std::ranges::begin(list), inRange(last));
    }

    /// Empty when the length is below 1 or there is nothing to draw from.
    std::string string(int length, Alphabet alphabet = {});
    /// As `string`, with a wider set of symbols; without options, from all of printable ASCII.
    std::string stringEX(int length, std::optional<StringOptions> options = {});
    /// Opaque, with each channel a whole number of hundredths.
    engine::Rgba colour();
    /// An identifier in the form of a version 4 UUID.
    std::string uuid();

    /// A second generator, seeded along with the first, whose draws leave the first one's alone.
    std::mt19937_64& general() { return _general; }

private:
    std::string draw(int length, const std::string& characters);

    /// The carry in the upper half, the last value in the lower.
    std::uint64_t _state = 1;
    std::mt19937_64 _general;
};

Random& random();

} // namespace Pondrel
