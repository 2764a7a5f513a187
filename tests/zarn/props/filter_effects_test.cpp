/*
 * Draws the same test card with and without a shader and compares the two pictures byte by byte.
 * Each look makes a card, lets time pass, captures it and removes it, so one look leaves no card
 * behind for the next. The mean difference then tells whether an effect did anything, or too much.
 */
#include "tests/zarn/props/prop_rig.h"

#include "zarn/props/filter_effects.h"

namespace test {
namespace {

struct FilterEffectsTest : PropRig {
    /// The test card as it looks through a shader, after a while.
    engine::Bitmap look(std::string_view shader) {
        // The shader is pasted in as raw JSON, so it can be null, a name in its own quotes, or an
        // object with parameters.
        Prop& card = make(fmt::format(
            R"({{"visual": {{"type": "texture", "path": "card.png", "shader": {}}}}})", shader));
        wait(250ms);
        engine::Bitmap picture = display().capturePixels({card.getVisual()}).value();
        stage().removeProp(card, true);
        return picture;
    }

    static double meanDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.bytes.size(); ++i)
            sum += std::abs(a.bytes[i] - b.bytes.at(i));
        // Four bytes of which one is off by 2 give 0.5. Both pictures must be the same size, as
        // at() throws if the second is shorter.
        return sum / static_cast<double>(a.bytes.size());
    }
};

TEST_F(FilterEffectsTest, EachOneChangesThePictureWithoutLosingIt) {
    const engine::Bitmap plain = look("null");
    for (const char* name :
         {"badReception", "badTV", "cctv", "chromaticAberration", "filmGrain", "melt",
          "retroScreen", "shake", "shudder", "smear", "surfaceWater", "tvStatic", "wobble"}) {
        const double difference = meanDifference(plain, look(fmt::format(R"("{}")", name)));
        EXPECT_GT(difference, 0.05) << name;
        EXPECT_LT(difference, 50) << name;
    }
}

TEST_F(FilterEffectsTest, ParametersReachTheKernel) {
    const engine::Bitmap plain = look("null");
    for (const char* shader :
         {R"({"name": "wobble", "amplitude": 0})", R"({"name": "filmGrain", "strength": 0})",
          R"({"name": "shake", "amount": 0})"}) {
        EXPECT_LT(meanDifference(plain, look(shader)), 0.05) << shader;
    }
}

TEST_F(FilterEffectsTest, TheGamesOwnComeFirstAndUnknownOnesAreReported) {
    // "melt" is also a built-in effect, so a flat blue result shows that the game's own file was
    // taken instead.
    game().resources.write("game/shaders/melt.json", R"({"sources": ["flat.glsl"]})");
    game().resources.write("game/shaders/flat.glsl",
                           "vec4 kernel(vec2 uv) { return vec4(0.0, 0.0, 1.0, 1.0); }");
    EXPECT_EQ(look(R"("melt")").pixel(5, 5), blue);

    EXPECT_FALSE(loadFilterEffect("glitter"));
    EXPECT_THAT(takeMissing(), testing::ElementsAre("shader glitter"));
}

} // namespace
} // namespace test
