/*
 * Covers pictures from file to screen: formats, filtering, the choice among variants by density,
 * caching within a budget, the reporting of bad files, and sprites that play frames from a sheet.
 * Most tests write a picture, let show() stretch it over the whole display, and look at single
 * pixels. Later pictures lie over earlier ones, so the newest is what a pixel shows.
 */
#include "tests/engine/display/display_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using namespace std::string_view_literals;

class Pictures : public DisplayFixture {
protected:
    Handle<Shape> show(const FilePath& path) {
        auto image = display.newImageRect({}, path, {100, 100});
        image->setPosition(middle);
        return image;
    }

    /// Red, green and blue frames of 10 by 10.
    Handle<Sprite> sprite(SpriteSequence sequence) {
        writePicture("sheet.png", 30, 10, [](int x, int) {
            return std::array{red, green, blue}[x / 10];
        });
        auto made = display.newSprite(
            {}, {"sheet.png", {{{0, 0, 10, 10}}, {{10, 0, 20, 10}}, {{20, 0, 30, 10}}}},
            std::move(sequence));
        made->setPosition(middle);
        return made;
    }
};

// A view with its own length, because the data has zero bytes in it.
constexpr auto redWebp =
    "\x52\x49\x46\x46\x1C\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4C\x0F\x00"
    "\x00\x00\x2F\x01\x40\x00\x00\x07\x10\xFD\x8F\xFE\x07\x22\xA2\xFF\x01\x00"sv;

TEST_F(Pictures, ShowInEveryFormatTheRightWayUpAndTinted) {
    // The two halves differ from top to bottom, so a picture drawn upside down would swap the
    // colours at 10 and 90.
    const Pattern redOverBlue = [](int, int y) { return y < 16 ? red : blue; };
    writePicture("a.png", 16, 32, redOverBlue);
    writePicture("a.jpg", 16, 32, redOverBlue);
    for (const char* name : {"a.png", "a.jpg"}) {
        EXPECT_EQ(display.imageSize(name), (Size{16, 32}));
        show(name);
        EXPECT_THAT(at(50, 10), IsColour(red)) << name;
        EXPECT_THAT(at(50, 90), IsColour(blue)) << name;
    }
    resources.write("a.webp", redWebp);
    // The fill colour multiplies the picture: red times 0.5 grey is half red.
    show("a.webp")->setFillColour(Rgba::grey(0.5));
    EXPECT_THAT(at(50, 90), IsColour({0.5, 0, 0}));
}

TEST_F(Pictures, TransparentPixelsLendNoColourToTheirNeighbours) {
    writePicture("edge.png", 2, 1, [](int x, int) { return x == 0 ? red : green.withAlpha(0); });
    show("edge.png");
    // The centre lies midway between the opaque red pixel and the invisible green one. Weighted by
    // alpha, the mix is half red with no green; mixing the plain colours would let green in.
    EXPECT_THAT(at(50, 50), IsColour({0.5, 0, 0}));
}

TEST_F(Pictures, FineDetailAveragesOutWhenReduced) {
    // One column in four is white, hence 0.25. At 160 pixels drawn as 20, each screen pixel covers
    // eight, and sampling only the nearest ones would miss the average.
    writePicture("lines.png", 160, 160, [](int x, int) { return x % 4 == 0 ? white : black; });
    show("lines.png")->setSize({20, 20});
    EXPECT_THAT(at(50, 50), IsColour(Rgba::grey(0.25)));

    // Sides that do not halve evenly, and one that comes down to a single pixel before the other.
    for (const auto& [width, height] : {std::pair{161, 160}, {160, 97}, {2, 160}}) {
        const std::string name = fmt::format("dots-{}x{}.png", width, height);
        writePicture(name, width, height,
                     [](int x, int y) { return (x + y) % 4 == 0 ? white : black; });
        show(name)->setSize({20, 20});
        // One pixel in four is white here too, but uneven halving weighs some pixels more than
        // others, so the tolerance is doubled.
        EXPECT_THAT(at(50, 50), IsColourWithin(Rgba::grey(0.25), 0.04)) << name;
    }
}

TEST_F(Pictures, ComeFromTheVariantThatSuitsTheScreen) {
    // The folder has a dot in its name, so the suffix must go before the extension and not at the
    // first dot of the path.
    writePicture("a.b/p.png", 1, 1, plain(red));
    writePicture("a.b/p@2x.png", 2, 2, plain(green));
    writePicture("fine@4x.png", 4, 4, plain(blue));
    const struct {
        double pixels;
        const char* suffix;
        Rgba colour;
    } cases[] = {{149, "", red}, {150, "@2x", green}, {400, "@4x", green}, {100, "", red}};
    for (const auto& [pixels, suffix, colour] : cases) {
        display.resize({pixels, pixels});
        show("a.b/p.png");
        EXPECT_EQ(display.screen().imageSuffix(), suffix);
        EXPECT_THAT(at(50, 50), IsColour(colour)) << pixels;
    }
    // Only a "@4x" file exists, and it is used although the screen is at one pixel to a unit.
    show("fine.png");
    EXPECT_THAT(at(50, 50), IsColour(blue));
}

TEST_F(Pictures, AreNeverStaleAndOutliveTheirFiles) {
    const FilePath path("photo.png", Root::Documents);
    const auto write = [&](Rgba colour) {
        ASSERT_TRUE(
            files.write(path, *encodeImage(bitmapOf(1, 1, plain(colour)), ImageFormat::Png)));
    };
    write(red);
    show(path);
    EXPECT_THAT(at(50, 50), IsColour(red));
    write(green);
    // The file has changed since it was first shown, so the same path must now give the new
    // contents, even after the file is removed.
    const auto newer = show(path);
    files.remove(path);
    EXPECT_THAT(at(50, 50), IsColour(green));

    newer->remove();
    // With no budget and no file left, the older image still on the display must keep its red. A
    // new request for the path then fails.
    display.setPictureBudget(0);
    tick(2);
    EXPECT_THAT(at(50, 50), IsColour(red));
    EXPECT_FALSE(show(path));
}

TEST_F(Pictures, StayWithinTheirBudgetAndComeBackWhenNeeded) {
    // A picture takes 64 * 64 * 4 = 16,384 bytes, so three fit and ten do not.
    constexpr std::size_t budget = 60'000;
    display.setPictureBudget(budget);
    std::vector<Handle<Shape>> images;
    for (int i = 0; i < 10; ++i) {
        const auto name = fmt::format("{}.png", i);
        writePicture(name, 64, 64, plain(Rgba::grey(i / 10.0)));
        images.push_back(show(name));
        images.back()->isVisible = false;
    }
    // Two rounds over ten pictures: by the second, those dropped in the first must be brought back
    // with the right grey.
    for (int i = 0; i < 20; ++i) {
        images[i % 10]->isVisible = true;
        EXPECT_THAT(at(50, 50), IsColour(Rgba::grey(i % 10 / 10.0)));
        images[i % 10]->isVisible = false;
        tick();
        // Only the first check allows an excess, of a little more than one picture.
        EXPECT_LE(display.statistics().pictureBytes, budget + (i == 0 ? 20'000 : 0));
    }
}

TEST_F(Pictures, ThatAreBadGiveNothingAndAreReported) {
    writePicture("good.png", 16, 16, plain(red));
    writePicture("good.jpg", 16, 16, plain(red));
    const std::string png = resources.read("good.png");
    const std::map<std::string, std::string> bad = {
        {"empty.png", ""},
        {"words.png", "not a picture at all, only some words"},
        {"short.png", png.substr(0, png.size() / 2)},
        {"short.jpg", resources.read("good.jpg").substr(0, 300)},
        {"short.webp", std::string(redWebp.substr(0, 30))},
        {"vast.png", std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF")},
    };
    for (const auto& [name, contents] : bad) {
        resources.write(name, contents);
        EXPECT_FALSE(show(name)) << name;
        EXPECT_FALSE(display.imageSize(name)) << name;
    }
    EXPECT_FALSE(show("absent.png"));

    // Damage behind a sound header comes to light only when it is decoded.
    resources.write("inside.png", std::string(png).replace(png.find("IDAT") + 4, 8, "garbage!"));
    show("inside.png");
    EXPECT_THAT(at(50, 50), IsColour(black));
    // One report for each bad file, though it was asked for twice, and one each for the absent
    // picture and the one damaged inside: 6 + 2 = 8.
    EXPECT_EQ(diagnostics.missing().size(), bad.size() + 2);
}

TEST_F(Pictures, ASpriteShowsOneFrameWithNothingOfItsNeighbours) {
    // The sheet has no frame 9, so it is left out and the sequence is 2, 3. Its second frame is
    // therefore blue.
    const auto shown = sprite({.frames = {2, 9, 3}});
    // Ten pixels are stretched over 100, so filtering at the edges would mix in red or blue from
    // the frames beside the green one if it reached past the border.
    shown->setScale(10);
    EXPECT_THAT(at(0, 50), IsColour(green));
    EXPECT_THAT(at(99, 50), IsColour(green));
    shown->setFrame(2);
    EXPECT_THAT(at(0, 50), IsColour(blue));
}

TEST_F(Pictures, ATrimmedFrameKeepsItsPlace) {
    writePicture("trimmed.png", 10, 10, plain(red));
    const auto shown =
        display.newSprite({}, {"trimmed.png", {{{0, 0, 10, 10}, Size{40, 20}, {30, 0}}}});
    shown->setPosition(middle);
    // The size and bounds are those of the untrimmed 40 by 20 frame. The 10 by 10 that remain sit
    // 30 from its left, at 60 to 70 across and 40 to 50 down, and give the 100 red pixels below.
    EXPECT_EQ(shown->contentBounds(), (Bounds{30, 40, 70, 60}));
    EXPECT_THAT(at(65, 45), IsColour(red));
    EXPECT_EQ(total(display.screenshot(), &Rgba::r), 100);
}

TEST_F(Pictures, SpritesLoopBounceAndEnd) {
    // Writes down the frame before each tick, for ten at most, and after ">" the frame on which
    // the sprite was left.
    const auto framesOf = [&](SpriteSequence sequence) {
        const auto played = sprite(std::move(sequence));
        played->play();
        std::string frames;
        for (; played->isPlaying() && frames.size() < 10; tick())
            frames += std::to_string(played->frame());
        return frames + '>' + std::to_string(played->frame());
    };
    EXPECT_EQ(framesOf({}), "1231231231>2");
    // Each of three frames gets a third of 100 ms, or two ticks, and the last one stays when the
    // loop ends.
    EXPECT_EQ(framesOf({.time = 100ms, .loopCount = 1}), "112233>3");
    // A bounce runs 1232 without repeating either end, and comes to rest on the first frame.
    EXPECT_EQ(framesOf({.loopCount = 2, .bounces = true}), "12321232>1");
}

TEST_F(Pictures, ASpriteCanBeRemovedByItsOwnListener) {
    using enum Sprite::Phase;
    std::vector<Sprite::Phase> phases;
    // All three frames take 3 ms, far less than a tick, so more steps would be due when Loop
    // arrives. None may be reported once the listener has destroyed the sprite.
    Owned<Sprite> played = sprite({.time = 3ms});
    played->stepped.listen(owner, [&](Sprite::Phase phase) {
        phases.push_back(phase);
        if (phase == Loop) played.reset();
    });
    played->play();
    tick(3);
    EXPECT_THAT(phases, ElementsAre(Next, Next, Loop));
}

} // namespace
} // namespace engine
