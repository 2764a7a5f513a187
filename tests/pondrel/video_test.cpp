/*
 * Plays a short film with a separate soundtrack and checks what is heard, what the display group
 * holds and what the end callback reports. The fixture starts the audio and writes the soundtrack;
 * `open` then builds and renders a film, and each test plays it, lets time pass and reads
 * `endings`.
 */
#include "zarn/libs/video/video.h"

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "tests/support/sounds.h"
#include "tests/support/test_services.h"
#include "zarn/libs/audio/audio.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* oneSecondFilm = "tests/engine/video/red_then_blue.ogv";

class VideoTest : public ::testing::Test, public test::TestServices {
protected:
    VideoTest() {
        audio().init({});
        // The tone is far longer than the film, so silence after the film cannot come from the
        // tone running out.
        resources.write("soundtrack.wav", test::toneFile(10s));
    }

    void open(const char* file, std::optional<engine::Duration> duration = {}) {
        // Replaces any earlier film, while `endings` goes on collecting across films.
        video.emplace();
        video->scaffold({.size = {32, 32},
                         .file = file,
                         .duration = duration,
                         .onPlaybackEnded = [this](bool toEnd) { endings.push_back(toEnd); }});
        video->render(group);
        video->audioMixin("soundtrack.wav");
    }

    static bool isHeard() { return platform().audio().isChannelActive(1); }

    engine::Handle<engine::Group> group = display().newGroup();
    std::optional<Video> video;
    std::vector<bool> endings;
};

TEST_F(VideoTest, ItPlaysWithItsSoundtrackAndDoesNotJumpAfterAPause) {
    open(oneSecondFilm);
    video->play();
    wait(500ms);
    EXPECT_TRUE(isHeard());
    EXPECT_EQ(group->numChildren(), 1u);

    video->pause();
    wait(5s);
    video->resume();
    wait(100ms);
    // 500 ms before the pause and 100 ms after it make 600; counting the pause would give about
    // 5600.
    EXPECT_NEAR(video->info().elapsed.count(), 600, 40);
    EXPECT_THAT(endings, IsEmpty());

    wait(700ms);
    EXPECT_THAT(endings, ElementsAre(true));
    EXPECT_FALSE(isHeard());
    EXPECT_EQ(group->numChildren(), 0u);
}

TEST_F(VideoTest, ItEndsAtItsDurationWhenItIsStoppedAndWhenThereIsNoFile) {
    open(oneSecondFilm, 300ms);
    video->play();
    wait(500ms);
    open(oneSecondFilm);
    audio().registerSound("theme", {"soundtrack.wav", SoundType::Music});
    audio().play("theme");
    video->stop();
    wait(200ms);
    open("absent.ogv");
    video->play();
    wait(200ms);

    // In order: the film cut at 300 ms, the one stopped by hand, and the absent file, which counts
    // as played to its end.
    EXPECT_THAT(endings, ElementsAre(true, false, true));
    EXPECT_TRUE(isHeard());
}

TEST_F(VideoTest, ItLeavesAloneTheMusicThatHasJustTakenItsChannel) {
    open(oneSecondFilm);
    video->play();
    audio().stop();
    audio().registerSound("theme", {"soundtrack.wav", SoundType::Music});
    audio().play("theme");
    // The theme now holds channel 1, so pausing or destroying the film must not act on that
    // channel by its number alone.
    video->pause();
    video.reset();
    EXPECT_TRUE(isHeard());
    EXPECT_FALSE(platform().audio().isChannelPaused(1));
}

TEST_F(VideoTest, DestroyingItSilencesIt) {
    open(oneSecondFilm);
    video->play();
    video.reset();
    wait(2s);
    EXPECT_FALSE(isHeard());
    EXPECT_THAT(endings, IsEmpty());
}

} // namespace
} // namespace Pondrel
