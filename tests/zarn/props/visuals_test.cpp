/*
 * Builds props from inline JSON on a small stage and checks what their visuals measure, draw and
 * report. Most tests make a prop, let ticks or time pass so that it is drawn, then compare the
 * colour at an offset from the rig's origin; the size and text tests read the prop directly. Text
 * fields and videos get fixtures of their own, whose listeners collect reports or count endings
 * across a test. Display modes are flags set by hand, so a test has to refresh the filter or
 * remake its props before it looks at the result.
 */
#include "tests/zarn/props/prop_rig.h"

#include "engine/files/files.h"
#include "zarn/build.h"
#include "zarn/input/input.h"

namespace test {
namespace {

using testing::ElementsAre;
using VisualsTest = PropRig;

TEST_F(VisualsTest, ATextureWithoutASizeIsMeasured) {
    // The doubled braces come out of fmt::format as single ones, so `keys` lands inside the
    // visual's own object.
    const auto sizeOf = [&](const char* keys) {
        return make(fmt::format(R"({{"visual": {{"type": "texture", {}}}}})", keys))
            .getVisual()
            ->size();
    };
    // A width without a height does not count as a size: the 99 is dropped and the picture's own
    // 20 by 10 is used.
    EXPECT_EQ(sizeOf(R"("path": "door/11.png", "width": 99)"), (Size{20, 10}));
    // An absolute path starts at the game's folder, a plain one at the folder of the rig's stage;
    // both lead to the same picture here.
    EXPECT_EQ(sizeOf(R"("path": "stages/rig/door/11.png", "isAbsolutePath": true)"),
              (Size{20, 10}));

    // A size remembered under the full path is taken before the picture is measured, so the
    // planted 7 by 8 comes back. A width and height given together win over it.
    zarn->theatre().saveOutTextureHash("game/stages/rig/door/12.png", {7, 8});
    EXPECT_EQ(sizeOf(R"("path": "door/12.png")"), (Size{7, 8}));
    EXPECT_EQ(sizeOf(R"("path": "door/12.png", "width": 5, "height": 6)"), (Size{5, 6}));
}

TEST_F(VisualsTest, ATextureFallsBackOnItsLargestVariant) {
    const double scale = zarn->build().maxImageScale();
    // Written under the suffixed name alone, so the plain "sharp.png" that the prop asks for has
    // to be found through its largest variant.
    const std::string variant = "game/stages/rig/sharp" + zarn->build().maxImageSuffix() + ".png";
    game().resources.write(variant, Pondrel::files().read("game/stages/rig/card.png").value());
    // The 64 pixels are divided by the variant's scale. At a scale of 4 the prop would be 16 by
    // 16, while the hash below keeps the undivided 64 by 64.
    EXPECT_EQ(make(R"({"visual": {"type": "texture", "path": "sharp.png"}})").getVisual()->size(),
              (Size{64 / scale, 64 / scale}));
    EXPECT_EQ(zarn->theatre().getTextureHash(variant), (Size{64, 64}));

    // A given size does not stand in for the picture: without a file the prop has neither a visual
    // nor a hotspot, and the miss is recorded under its full path.
    Prop& lost =
        make(R"({"visual": {"type": "texture", "path": "lost.png", "width": 5, "height": 5}})");
    EXPECT_FALSE(lost.getVisual() || lost.getHotspot());
    EXPECT_THAT(takeMissing(), ElementsAre("picture game/stages/rig/lost.png"));
}

TEST_F(VisualsTest, ATracedOutlineLiesOnThePictureAtAnyDensity) {
    // The wedge fills the upper left half of the picture's lower right quarter.
    for (const double side : {120, 30}) {
        // {0} puts the one side into both width and height. At 120 the quarter runs from the
        // centre to (60, 60), and the wedge is where x + y stays below 60: (12, 36) adds up to 48
        // and hits, (42, 42) adds up to 84 and misses, and (-12, 12) lies left of the quarter. At
        // 30 the same fractions must give the same answers, so the outline has to scale with the
        // picture.
        Prop& wedge = make(fmt::format(R"({{"visual": {{"type": "texture", "path": "wedge.png",
            "width": {0}, "height": {0}, "outline": {{}}}}}})",
                                       side));
        EXPECT_TRUE(wedge.isHitAt(at(0.1 * side, 0.3 * side))) << side;
        EXPECT_FALSE(wedge.isHitAt(at(0.35 * side, 0.35 * side))) << side;
        EXPECT_FALSE(wedge.isHitAt(at(-0.1 * side, 0.1 * side))) << side;
    }
}

TEST_F(VisualsTest, ATextureCanBeAFrameOfASheetOrABitmap) {
    make(R"({"visual": {"type": "texture", "x": -40, "frame": 2, "imagesheet":
        {"path": "fan/anim.png", "options": {"width": 10, "height": 10, "numFrames": 3}}}})");
    // With neither a path nor a sheet, the texture is a blank bitmap of the given size that can be
    // written pixel by pixel.
    auto& bitmap =
        make(R"({"visual": {"type": "texture", "width": 4, "height": 4}})").as<Texture>();
    // Columns and rows count from zero: pixel 6 is column 2 of row 1.
    for (int pixel = 0; pixel < 16; ++pixel) bitmap.setPixel(pixel % 4, pixel / 4, blue);
    bitmap.invalidateTexture();
    tick(2);
    EXPECT_TRUE(shows(at(-40, 0), green));
    EXPECT_TRUE(shows(at(0, 0), blue));
}

TEST_F(VisualsTest, ASpritePlaysItsTablesFramesInNameOrderUnlessGivenItsOwn) {
    make(R"({"visual": {"type": "sprite", "path": "fan/anim.png", "width": 40, "height": 40,
        "sequenceData": {"time": 200}}})");
    make(R"({"visual": {"type": "sprite", "path": "fan/anim.png", "x": 50,
        "sequenceData": {"frames": [2]}}})");
    // Two frames share the 200 ms, 100 ms each. Looking at 50, 150 and 250 ms hits the middle of a
    // frame, away from the moments of change, and the third look shows that the sequence starts
    // over. The second sprite has a single frame of its own and must stay green throughout.
    wait(50ms);
    for (const Rgba colour : {blue, red, blue}) {
        EXPECT_TRUE(shows(at(12, 12), colour));
        EXPECT_TRUE(shows(at(50, 0), green));
        wait(100ms);
    }
}

TEST_F(VisualsTest, StatesShowOnlyTheCurrentOne) {
    // The same two states in both accepted forms: bare pictures with full paths that share the
    // parent's size, and complete visuals with paths relative to the stage.
    for (const char* states : {
             R"("width": 20, "height": 20, "states": {"1": {"path": "game/stages/rig/door/11.png"},
                "open": {"path": "game/stages/rig/door/12.png", "x": 30}})",
             R"("states": {"1": {"type": "texture", "path": "door/11.png"},
                "open": {"type": "texture", "path": "door/12.png", "x": 30}})"}) {
        auto& door =
            make(fmt::format(R"({{"visual": {{"type": "states", {}}}}})", states)).as<States>();
        EXPECT_EQ(door.countStates(), 2);
        // A number finds the state whose key is its text, here "1".
        door.setState(1);
        EXPECT_TRUE(shows(at(0, 0), red) && !shows(at(30, 0), green)) << states;
        door.setState("open");
        EXPECT_TRUE(!shows(at(0, 0), red) && shows(at(30, 0), green)) << states;
        // A name that no state has hides them all instead of keeping the last one.
        door.setState("ajar");
        EXPECT_TRUE(!shows(at(0, 0), red) && !shows(at(30, 0), green)) << states;
    }
}

TEST_F(VisualsTest, EveryKindTakesTheColourModeExactlyOnce) {
    for (const bool usesSnapshots : {false, true}) {
        set("graphicsUseSnapshots", usesSnapshots);
        build(R"({"props": [
            {"visual": {"type": "shape", "radius": 9, "x": -60, "fillColour": [1, 0, 0]}},
            {"visual": {"type": "texture", "path": "door/11.png", "x": -30}},
            {"visual": {"type": "animation", "path": "door/11.png", "x": 30}},
            {"visual": {"type": "states", "states": {"a": {"type": "texture", "path": "door/11.png"}}}}]})");
        for (const bool isSepia : {true, false}) {
            set("graphicsSepiaModeEnabled", isSepia);
            zarn->refreshModeFilter();
            // With snapshots the stage is reloaded to take on the new mode; without them the
            // refresh alone has to recolour the props that are already there.
            if (usesSnapshots) zarn->theatre().reloadCurrentStage();
            tick(2);
            // Red shows exactly when sepia is off. The second round also proves that the mode can
            // be taken back.
            EXPECT_NE(shows(at(-60, 0), red), isSepia);
            // All four props start from the same red, so the shape's drawn colour is the measure
            // for the others. One that was filtered twice, or not at all, would differ from it
            // under sepia.
            const Rgba expected = pixel(at(-60, 0));
            for (const double x : {-30, 0, 30}) EXPECT_TRUE(shows(at(x, 0), expected)) << x;
        }
    }
}

TEST_F(VisualsTest, ParticlesFollowTheColourModeAndCanBeSwitchedOff) {
    constexpr auto embers = R"({"visual": {"type": "emitter", "name": "embers"}})";
    set("graphicsUseSnapshots", false);
    make(embers);
    wait(1s);
    EXPECT_TRUE(shows(at(0, 0), red));

    set("graphicsGrayscaleModeEnabled", true);
    set("graphicsSepiaModeEnabled", true);
    zarn->refreshModeFilter();
    wait(1s);
    // Red averages to (1 + 0 + 0) / 3, a plain grey. With both modes set, grayscale therefore wins
    // over sepia.
    EXPECT_TRUE(shows(at(0, 0), Rgba::grey(1.0 / 3)));

    set("graphicsParticlesEnabled", false);
    // With particles switched off the prop is still made as an emitter, only without a visual, and
    // stopping it must work all the same.
    auto& none = make(embers).as<Emitter>();
    none.stop();
    EXPECT_TRUE(!none.getVisual() && none.isStopped());
}

TEST_F(VisualsTest, ALabelTranslatesOnlyTheTextOfItsData) {
    auto& label = make(R"({"visual": {"type": "label", "text": "|Depth|"}})").as<Label>();
    // The bars mark text to translate only in the prop's data. Text added later keeps them as
    // typed.
    label.appendText(" |300|");
    EXPECT_EQ(label.getText(), "Depth |300|");
}

struct TextFieldTest : PropRig {
    TextField& makeField() {
        auto& field = make(R"({"visual": {"type": "textField", "width": 80, "height": 20,
            "maxCharacters": 5}})")
                          .as<TextField>();
        // Collects the reports of each phase in the order they arrive, so tests can check both
        // their number and their sequence.
        field.addListener([this](const TextField::Report& report) { reports.push_back(report); });
        return field;
    }

    std::vector<TextField::Report> reports;
};

TEST_F(TextFieldTest, TypingPushesTheOldestWholeCharacterOut) {
    TextField& field = makeField();
    tap(field);
    // The second tap must not take the keyboard a second time, since a single enter has to give it
    // back below.
    tap(field);
    EXPECT_TRUE(zarn->input().isKeyboardDisabled());
    // The first two characters take several bytes each in UTF-8, so cutting by bytes would leave a
    // broken one behind.
    for (const char* character : {"é", "€", "3", "4"}) game().type(character);
    EXPECT_EQ(field.getText(), "é€34");
    // With maxCharacters at 5 the fifth character already pushes the first one out, which leaves
    // four.
    game().type("5");
    EXPECT_EQ(field.getText(), "€345");

    // Drops the reports made by typing, so that the two from enter stand alone: first the
    // submission, then the end of editing.
    reports.clear();
    game().pressKey("enter");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].phase, TextField::Report::Phase::Submitted);
    EXPECT_EQ(reports[1].phase, TextField::Report::Phase::Ended);
    EXPECT_FALSE(zarn->input().isKeyboardDisabled());
}

TEST_F(TextFieldTest, AppendingReportsTwiceAndDestructionGivesTheKeyboardBack) {
    TextField& field = makeField();
    field.setText("abcdefg");
    field.appendText("h");
    ASSERT_EQ(reports.size(), 3u);
    // An append takes one character off the front rather than cutting down to the limit: six
    // letters lose their "b", gain "h" and are six again.
    EXPECT_EQ(reports[2].oldText, "bcdefg");
    EXPECT_EQ(reports[2].newCharacters, "h");
    EXPECT_EQ(reports[2].text, "cdefgh");

    field.setFocus();
    // Rebuilding with no props destroys the field while it has the focus. Were the keyboard not
    // given back then, the game's own keys would stay dead.
    build("{}");
    tick();
    EXPECT_FALSE(zarn->input().isKeyboardDisabled() || display().keyboardFocus());
}

struct VideoTest : PropRig, testing::WithParamInterface<std::string> {
    // The base fixture is booted here with the profile of the parameter, before the test's body
    // makes any props.
    VideoTest() { boot({.profile = GetParam()}); }

    Video& playFilm(const char* path) {
        auto& video = make(fmt::format(R"({{"visual": {{"type": "video", "path": "{}", "x": 60,
            "width": 40, "height": 40, "autoPlay": true}}}})",
                                       path))
                          .as<Video>();
        // Adds one for Ended and nothing for other phases, so a film that ends twice is noticed.
        video.setListener([this](Video::Phase phase) { ends += phase == Video::Phase::Ended; });
        return video;
    }

    int ends = 0;
};

TEST_P(VideoTest, PlaysTheColourModesVariantOrElseThePlainFilm) {
    set("graphicsShadersEnabled", false);
    // Shaders are off, so the colour must come from the film that was chosen rather than from a
    // filter. Nothing in the loop switches the first mode off again, so the second round has both
    // on and must show blue.
    for (const auto& [mode, colour] : {std::pair{"graphicsGrayscaleModeEnabled", red},
                                       std::pair{"graphicsSepiaModeEnabled", blue}}) {
        set(mode, true);
        ends = 0;
        const Video& video = playFilm("film.mp4");
        EXPECT_EQ(video.getPlugin(), GetParam() == "windows" ? "theora" : "native");
        // At 200 ms the film must still be running, and by 1.2 s it must have ended, once.
        wait(200ms);
        EXPECT_TRUE(shows(at(60, 0), colour)) << mode;
        EXPECT_EQ(ends, 0);
        wait(1s);
        EXPECT_EQ(ends, 1);
    }
}

TEST_P(VideoTest, AMissingFilmEnds) {
    playFilm("lost.mp4");
    wait(300ms);
    // A film that cannot be played still reports its end, so a script waiting for it goes on.
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(takeMissing(), ElementsAre(testing::HasSubstr("lost")));
}

TEST_P(VideoTest, ItsListenerMayLeaveTheStage) {
    playFilm("film.mp4");
    // This listener replaces the counting one. It reloads the stage, and so destroys the video,
    // from inside that video's own callback.
    playFilm("film.mp4").setListener([](Video::Phase phase) {
        if (phase == Video::Phase::Ended) zarn->theatre().reloadCurrentStage();
    });
    wait(1s);
    EXPECT_EQ(stage().countProps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Players, VideoTest, testing::Values("desktop", "windows"));

} // namespace
} // namespace test
