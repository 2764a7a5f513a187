/*
 * Checks the random generator from fixed seeds, so the outcomes below are repeatable and not left
 * to chance. The same seed must give the same UUID, in the version 4 form, a range must include
 * both its ends, and texts must keep to their alphabets.
 */
#include "zarn/libs/random/random.h"

#include <gmock/gmock.h>

#include <set>

namespace Pondrel {
namespace {

using ::testing::MatchesRegex;

Random seeded(std::uint64_t seed) {
    Random generator;
    generator.seed(seed);
    return generator;
}

TEST(RandomTest, ASeedFixesTheSequence) {
    EXPECT_EQ(seeded(0).uuid(), seeded(0).uuid());
    EXPECT_NE(seeded(0).uuid(), seeded(1).uuid());
    EXPECT_THAT(
        seeded(0).uuid(),
        MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(RandomTest, ARangeIsCoveredEvenlyWithBothItsEnds) {
    Random generator = seeded(0);
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[generator.inRange(-2, 3)];
    // Six keys mean that both ends occur and nothing outside them does; 6000 draws over six values
    // make about 1000 apiece.
    ASSERT_EQ(counts.size(), 6);
    for (int value = -2; value <= 3; ++value) EXPECT_NEAR(counts[value], 1000, 120);
    EXPECT_EQ(generator.inRange(3, 3), 3);
    EXPECT_EQ(generator.fromList(std::vector<int>()), std::nullopt);
}

TEST(RandomTest, TextsKeepToTheirAlphabets) {
    Random generator = seeded(7);
    const auto kinds = [](const std::string& text) {
        return std::set(text.begin(), text.end()).size();
    };
    // With 5000 draws even the rarest character turns up, so the count equals the alphabet's size.
    EXPECT_EQ(kinds(generator.string(5000)), 84);
    EXPECT_EQ(kinds(generator.stringEX(5000)), 95);
    EXPECT_THAT(generator.string(200, {.includeSymbols = false, .includeSpaces = false}),
                MatchesRegex("[0-9a-zA-Z]{200}"));
    EXPECT_EQ(generator.string(5, {false, false, false, false, false}), "");

    const std::string text = generator.stringEX(
        500, StringOptions{.alphabet = {.includeLowercase = false}, .beginWithALetter = true});
    EXPECT_THAT(text, MatchesRegex("[A-Z].+"));
    // No character repeats, so asking for 500 gives at most one of each in the alphabet.
    EXPECT_EQ(kinds(text), text.size());
}

} // namespace
} // namespace Pondrel
