/*
 * Plays short generated tones through the audio service and checks their channels, volumes,
 * completions, mutes, file formats and playlists. The fixture writes a file for each sound and
 * registers it under its type, and the tests then start sounds by name, by handle or through a
 * playlist. Endings, fades and the steps of a playlist are looked at after tick or wait has moved
 * time on, so the lengths of the tones and of the waits belong together.
 */
#include "zarn/libs/audio/audio.h"

#include "engine/audio/audio.h"
#include "tests/support/sounds.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using enum SoundType;

class AudioTest : public ::testing::Test, public test::TestServices {
protected:
    AudioTest() {
        audio().init({.channelCounts = {.background = 10}});
        for (const char* name : {"a", "b", "c"}) add(name, Music);
        add("click", SFX);
        add("hum", Background);
        add("line", Voice);
    }

    // The default of 500 ms is what the steps in listen() are fitted to.
    void add(const std::string& name, SoundType type, engine::Duration length = 500ms) {
        resources.write(name + ".ogg", test::toneFile(length));
        audio().registerSound(name, {name + ".ogg", type});
    }

    // For a sound that holds a channel; without one, value() throws.
    static double volumeOf(const std::string& name) {
        return platform().audio().volume(audio().getChannel(name).value());
    }

    /// The one-letter tracks heard in turn, a sample for each length of a track.
    std::string listen(int tracks) {
        std::string heard;
        // Starting halfway into a track keeps the samples clear of the changes. With tracks of 500
        // ms they fall at 250, 760 and 1270 ms, about the middle of the first, second and third.
        wait(250ms);
        for (int track = 0; track < tracks; ++track) {
            for (const auto& [channel, name] : audio().activeChannels()) heard += name;
            wait(510ms);
        }
        return heard;
    }

    engine::Owner owner;
};

// With ten background channels, music starts at 1, voice at 6, background takes 11 to 20 and
// effects start at 21.
TEST_F(AudioTest, EachTypeHasItsOwnBlockOfChannels) {
    EXPECT_EQ(audio().play("a")->channel, 1);
    // By name, a sound that is already playing is refused; by its handle, below, it starts again
    // on the next channel.
    EXPECT_FALSE(audio().play("a"));
    EXPECT_EQ(audio().play(audio().get("a"))->channel, 2);
    EXPECT_EQ(audio().play("line")->channel, 6);
    EXPECT_EQ(audio().play("click")->channel, 21);
    for (int channel = 11; channel <= 20; ++channel) {
        // The last argument lets the sound overlap itself. Ten plays fill the block, and the
        // eleventh finds no channel.
        EXPECT_EQ(audio().play("hum", {}, true)->channel, channel);
    }
    EXPECT_FALSE(audio().play("hum", {}, true));

    // A paused sound keeps its channel, so it is the one left after a second, when the other tones
    // have run out.
    audio().pause(Voice);
    audio().stop("hum");
    wait(1s);
    EXPECT_EQ(audio().activeChannels(), (std::map<int, std::string>{{6, "line"}}));
}

TEST_F(AudioTest, ACompletionSaysHowTheSoundEndedAndDiesWithItsOwner) {
    std::vector<bool> endings;
    const auto record = [&](bool completed) { endings.push_back(completed); };
    engine::Owner stage;
    audio().play("a", {.onComplete = {owner, record}});
    audio().stop("a");
    // The stopped play's completion arrives after this one has taken its channel.
    audio().play("a", {.onComplete = {owner, record}});
    audio().play("b", {.onComplete = {stage, record}});
    // Ending the owner while b still plays drops its completion, so b adds nothing to the endings.
    stage.end();
    // Gives the stopped play's completion time to arrive; it must not make the second play of a
    // look finished.
    tick(2);
    EXPECT_TRUE(audio().isPlaying("a"));
    wait(1s);
    EXPECT_THAT(endings, ElementsAre(false, true));
    EXPECT_FALSE(audio().isPlaying("b"));
}

TEST_F(AudioTest, ASoundsFactorWinsOverTheCallersVolumeAndStays) {
    audio().setVolume(0.8, Voice);
    audio().play("line", {.volume = 0.1});
    EXPECT_DOUBLE_EQ(volumeOf("line"), 0.1);
    audio().setHandleVolume("line", 0.5);
    // The type's 0.8 times the sound's own factor of 0.5.
    EXPECT_DOUBLE_EQ(volumeOf("line"), 0.4);
    audio().setVolume(0.6, Voice);
    // A change of the type's volume reaches the playing channel without the factor, hence 0.6 and
    // not 0.3.
    EXPECT_DOUBLE_EQ(volumeOf("line"), 0.6);
    audio().stop();
    audio().play("line", {.volume = 1});
    // On a new play the factor counts again, 0.6 times 0.5, and the caller's 1 is ignored.
    EXPECT_DOUBLE_EQ(volumeOf("line"), 0.3);
}

TEST_F(AudioTest, NeitherAFadeNorAPlaylistTouchesTheNextSoundOnItsChannel) {
    Playlist& playlist = audio().registerPlaylist("list", {"a"});
    playlist.play();
    audio().stop("a", 300ms);
    // A fading sound no longer counts as playing, though it holds channel 1 until the stop below
    // frees it.
    EXPECT_FALSE(audio().isPlaying("a"));
    audio().stop(1);
    ASSERT_EQ(audio().play("b", {.volume = 0.3})->channel, 1);

    playlist.setVolume(0.9);
    // Longer than the 300 ms fade, so a fade still running on the channel would have changed b's
    // volume by now.
    wait(400ms);
    EXPECT_DOUBLE_EQ(volumeOf("b"), 0.3);
}

TEST_F(AudioTest, UnmutingRestoresTheVolumeHoweverOftenItWasMuted) {
    audio().setVolume(0.7);
    audio().mute();
    // A second mute must not store the silence as the volume to go back to.
    audio().mute();
    audio().unmute();
    EXPECT_DOUBLE_EQ(audio().getVolume(), 0.7);

    audio().mute();
    audio().setVolume(0.2);
    // A volume set while muted is kept for later, but reads as 0 until the mute is lifted.
    EXPECT_EQ(audio().getVolume(), 0);
    audio().toggleMute();
    EXPECT_DOUBLE_EQ(audio().getVolume(), 0.2);

    Playlist& playlist = audio().registerPlaylist("list", {"a"});
    playlist.play({.volume = 0.5});
    playlist.mute();
    playlist.mute();
    EXPECT_EQ(volumeOf("a"), 0);
    playlist.unmute();
    EXPECT_DOUBLE_EQ(volumeOf("a"), 0.5);
}

TEST_F(AudioTest, AFileIsTriedInThePreferredFormatFirstAndAnAbsentOneIsReported) {
    resources.write("theme.opus", test::toneFile(100ms));
    audio().registerSound("theme", {"theme.opus", Music});
    EXPECT_NEAR(engine::Audio::duration(audio().load("theme")).count(), 100, 1);
    resources.write("theme.mp3", test::toneFile(200ms));
    audio().registerGroup("group", {"theme"});
    // Without unloading, the handle loaded from the 100 ms file could stay in use. The length of
    // 200 ms shows that the mp3 is preferred to the opus file that was registered.
    audio().unloadGroup("group");
    audio().loadGroup("group");
    EXPECT_NEAR(engine::Audio::duration(audio().get("theme")).count(), 200, 1);

    audio().registerSound("lost", {"lost.ogg", SFX});
    EXPECT_FALSE(audio().play("lost"));
    EXPECT_FALSE(audio().play("unknown"));
    EXPECT_THAT(platform().diagnostics().missing(), ElementsAre("sound lost", "sound unknown"));
}

TEST_F(AudioTest, APlaylistGoesRoundInOrderAndTellsOfItsFirstTrackOnly) {
    int completions = 0;
    Playlist& playlist = audio().registerPlaylist("list", {"a", "b", "c"});
    playlist.play({.onComplete = {owner, [&] { ++completions; }}});
    EXPECT_EQ(listen(3), "abc");
    EXPECT_EQ(completions, 1);
    // By now the list has gone round to a again, so the step back wraps to c.
    playlist.previous();
    EXPECT_EQ(listen(1), "c");
    playlist.stop();
    EXPECT_EQ(listen(2), "");

    playlist.shuffle();
    EXPECT_THAT(playlist.sounds(), UnorderedElementsAre("a", "b", "c"));
    audio().registerPlaylist("empty", {}).next();
    EXPECT_EQ(listen(1), "");
}

TEST_F(AudioTest, APlaylistCanPlayAtRandomOrAllAtOnce) {
    Playlist& playlist = audio().registerPlaylist("list", {"a", "b"});
    playlist.enableRandomMode();
    playlist.play();
    // With two tracks, random order comes down to strict alternation, because no track follows
    // itself.
    EXPECT_THAT(listen(4), ::testing::AnyOf("abab", "baba"));
    playlist.stop();

    playlist.enableSimultaneousMode();
    playlist.resume();
    // Both tracks start again together, and each of the three samples reads them in channel order.
    EXPECT_EQ(listen(3), "ababab");
    audio().pause();
    EXPECT_FALSE(playlist.isPlaying());
    audio().resume();
    EXPECT_TRUE(playlist.isPlaying());
}

TEST_F(AudioTest, APlaylistFadesWithinItsTypesVolume) {
    bool isDone = false;
    audio().setVolume(0.5, Music);
    Playlist& playlist = audio().registerPlaylist("list", {"a"});
    playlist.play();
    playlist.changeVolume(0, 400ms, {owner, [&] { isDone = true; }});
    wait(200ms);
    // Half of the 400 ms fade has passed, so half of the type's 0.5 is left.
    EXPECT_NEAR(volumeOf("a"), 0.25, 0.03);
    wait(250ms);
    EXPECT_EQ(volumeOf("a"), 0);
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace Pondrel
