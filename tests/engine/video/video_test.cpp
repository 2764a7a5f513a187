/*
 * Plays short clips in a TestEngine and judges them as a viewer would, by the colour of pixels in
 * a screenshot and the loudness of the mixed sound. Loading and playing are asked for at once, but
 * phases such as Ready and Ended are reported in later ticks. The last test goes round the player
 * and feeds damaged files straight to the decoder.
 */
#include "engine/display/display.h"
#include "engine/video/videos.h"
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>

#include <random>

namespace engine {
namespace {

using testing::ElementsAre;

/// 100 by 60 at ten frames a second: red for half a second and then blue for half a second, with a
/// white square in the top-left corner and a steady tone. Most of its frames are repeats.
constexpr const char* clip = "tests/engine/video/red_then_blue.ogv";

struct VideoTest : testing::Test, test::TestEngine {
    // With Loopback the mixed sound can be taken back out by takeMixedSamples.
    VideoTest() : TestEngine([](Environment& it) { it.audio = AudioOutput::Loopback; }) {
        video->event.listen(owner, [this](VideoPhase phase) { phases.push_back(phase); });
    }

    // Gives a digit each for red, green and blue, so "100" is red and "111" white. The margins of
    // 0.1 leave room for lossy compression, and a "?" marks a value in between.
    std::string colourAt(Point content) {
        const Point pixel = engine().display().screen().contentToPixel(content);
        const Rgba colour = engine().display().screenshot().pixel(pixel.x, pixel.y);
        const auto digit = [](double part) { return part > 0.9 ? '1' : part < 0.1 ? '0' : '?'; };
        return {digit(colour.r), digit(colour.g), digit(colour.b)};
    }
    // Samples from before the last tick are thrown away, so sound left over from an earlier state
    // isn't counted. A call takes four ticks, which the tests must include when they count time.
    bool isHeard() {
        tick(3);
        engine().audio().takeMixedSamples();
        tick();
        return std::ranges::max(engine().audio().takeMixedSamples()) > 0.01;
    }

    // Centred at (100, 60), it covers content from (0, 0) to (200, 120), so (10, 10) is inside the
    // white square and (190, 110) is in the opposite corner.
    std::unique_ptr<Video> video = engine().videos().newVideo({}, {100, 60}, {200, 120});
    Owner owner;
    std::vector<VideoPhase> phases;
};

TEST_F(VideoTest, PlaysItsPicturesAndSoundAndPausesBoth) {
    // Reserves all the channels, and the video must be heard all the same.
    engine().audio().reserveChannels(Audio::channelCount);
    video->load("tests/engine/video/red_then_blue.mp4");
    EXPECT_FALSE(isHeard());
    EXPECT_THAT(phases, ElementsAre(VideoPhase::Ready));
    EXPECT_EQ(colourAt({10, 10}), "111");
    EXPECT_EQ(colourAt({190, 110}), "100");

    video->play();
    EXPECT_TRUE(isHeard());
    video->pause();
    wait(2s);
    EXPECT_FALSE(isHeard());
    video->play();
    EXPECT_TRUE(isHeard());
    // The two calls of isHeard while playing took 4 ticks each, so this makes 29, the last tick of
    // the red half second. Tick 30 turns blue, and tick 60 is the end. Time spent paused doesn't
    // count.
    tick(21);
    EXPECT_EQ(colourAt({190, 110}), "100");
    tick();
    EXPECT_EQ(colourAt({190, 110}), "001");
    tick(29);
    EXPECT_TRUE(video->isPlaying());
    tick();
    EXPECT_THAT(phases, ElementsAre(VideoPhase::Ready, VideoPhase::Ended));
}

TEST_F(VideoTest, FallsSilentWhenItsPictureIsRemoved) {
    video->load(clip);
    video->play();
    // Comes before the first tick, so not even Ready may be reported.
    video->picture()->remove();
    EXPECT_FALSE(isHeard());
    wait(2s);
    EXPECT_TRUE(phases.empty());
}

TEST_F(VideoTest, ItsListenerMayDestroyIt) {
    video->event.listen(owner, [this](VideoPhase phase) {
        if (phase == VideoPhase::Ready) video->play();
        // Destroys the video, and with it the event that is calling this listener.
        if (phase == VideoPhase::Ended) video.reset();
    });
    video->load(clip);
    wait(2s);
    EXPECT_FALSE(video);
}

TEST_F(VideoTest, AnAbsentFileFails) {
    video->load("absent.ogv");
    video->play();
    tick(2);
    EXPECT_THAT(phases, ElementsAre(VideoPhase::Failed));
    EXPECT_THAT(engine().diagnostics().missing(), ElementsAre("video absent.ogv"));
}

TEST_F(VideoTest, ADamagedFileGivesNothingOrComesToAnEnd) {
    const std::string whole = engine().files().read(clip).value();
    // A fixed seed gives the same damage in each run.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::string bytes = whole;
        // Even rounds cut the file off at a random length, and odd ones change four bits of one
        // byte.
        if (attempt % 2 == 0) {
            bytes.resize(random() % bytes.size());
        } else {
            bytes[random() % bytes.size()] ^= 0x55;
        }
        resources.write("damaged.ogv", bytes);
        const auto decoder = engine().videos().open("damaged.ogv");
        // Refusing the file is a fair outcome. If it opens, a second of advancing must bring the
        // decoder to an end.
        if (!decoder) continue;
        engine().audio().loadStreamFromMemory(decoder->soundtrack());
        decoder->advance(1s);
        EXPECT_FALSE(decoder->info().isDecoding);
    }
}

} // namespace
} // namespace engine
