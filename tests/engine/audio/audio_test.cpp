/*
 * Checks the mixer by stepping it tick by tick, so lengths are counted in ticks, 60 to the second,
 * and no real time passes. One group of tests runs with both silent and loopback output and looks
 * at channels, timing and completions. The other uses loopback alone and measures the mixed
 * samples. Both share a fixture that writes tones to a scratch folder and records, for each sound
 * that ends, whether it completed.
 */
#include "engine/audio/audio.h"

#include "engine/base/diagnostics.h"
#include "engine/files/files.h"
#include "tests/support/folders.h"
#include "tests/support/sounds.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

struct AudioFixture {
    explicit AudioFixture(AudioOutput output) : audio(output, files, diagnostics) {}

    SoundHandle tone(Duration length) {
        disk.write("tone.wav", test::toneFile(length));
        return audio.loadSound("tone.wav");
    }
    int play(const SoundHandle& sound, PlayOptions options = {}) {
        options.onComplete = [this](const SoundEnded& end) { ends.push_back(end.completed); };
        return audio.play(owner, sound, options);
    }
    void tick(int count) {
        while (count-- > 0) audio.update();
    }
    int ticksUntilFree(int channel) {
        int ticks = 0;
        // The limit stops the count for a sound that loops forever, which therefore gives exactly
        // 1000.
        for (; audio.isChannelActive(channel) && ticks < 1000; ++ticks) audio.update();
        return ticks;
    }

    // The order of these members matters: `files` takes the folder's path, and `audio` is built
    // from `files` and `diagnostics`.
    test::ScratchFolder disk;
    Files files{{.resources = {disk.path()}}};
    Diagnostics diagnostics;
    Audio audio;
    Owner owner;
    std::vector<bool> ends;
};

/// What holds whether or not anything can be heard.
struct AudioTest : testing::TestWithParam<AudioOutput>, AudioFixture {
    AudioTest() : AudioFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Values(AudioOutput::Silent, AudioOutput::Loopback));

TEST_P(AudioTest, ASoundTakesItsLengthTimesItsLoopsOverItsPitch) {
    const SoundHandle sound = tone(1500ms);
    EXPECT_EQ(Audio::duration(sound), 1500ms);
    // `loops` counts the repeats after the first pass: three passes of 1.5 s are 4.5 s, or 270
    // ticks. At pitch 2 a single pass takes 0.75 s, or 45 ticks.
    EXPECT_NEAR(ticksUntilFree(play(sound, {.loops = 2})), 270, 1);
    audio.setPitch(play(sound), 2);
    EXPECT_NEAR(ticksUntilFree(1), 45, 1);
    EXPECT_NEAR(ticksUntilFree(play(audio.loadStream("tone.wav"))), 90, 1);
    EXPECT_THAT(ends, ElementsAre(true, true, true));
    EXPECT_EQ(ticksUntilFree(play(sound, {.loops = PlayOptions::loopForever})), 1000);
}

TEST_P(AudioTest, APausedSoundKeepsItsChannelAndItsPlace) {
    play(tone(1s));
    tick(20);
    audio.pause();
    tick(200);
    EXPECT_TRUE(audio.isChannelPaused(1));
    audio.resume(1);
    // One second is 60 ticks and 20 were played before the pause, so 40 remain; the 200 paused
    // ticks do not count.
    EXPECT_NEAR(ticksUntilFree(1), 40, 1);
}

TEST_P(AudioTest, StoppingAndFadingOutAreNotCompleting) {
    const SoundHandle sound = tone(2s);
    audio.stop(play(sound));
    EXPECT_TRUE(ends.empty()) << "never from inside stop";
    audio.setVolume(1, 0.7);
    audio.fadeOut(play(sound), 500ms);
    EXPECT_EQ(ticksUntilFree(1), 30);
    audio.pause(play(sound));
    // A fade of no length still needs one update to end the sound, even though it is paused.
    audio.fadeOut(Audio::allChannels, 0ms);
    EXPECT_EQ(ticksUntilFree(1), 1);
    EXPECT_THAT(ends, ElementsAre(false, false, false));
    // Fading leaves the channel's own volume as it was set.
    EXPECT_EQ(audio.volume(1), 0.7);
}

TEST_P(AudioTest, ReservedChannelsAreOnlyTakenByNumber) {
    const SoundHandle sound = tone(1s);
    // With 31 channels reserved only 32 is left for automatic choice, so a second sound gets 0,
    // the answer for a refusal.
    audio.reserveChannels(31);
    EXPECT_EQ(play(sound), 32);
    EXPECT_EQ(play(sound), 0);
    EXPECT_EQ(play(sound, {.channel = 5}), 5);
    // Channel 5 is already playing, 33 is past the last, and -1 is before the first.
    for (const int refused : {5, 33, -1}) EXPECT_EQ(play(sound, {.channel = refused}), 0);
    EXPECT_EQ(play(nullptr, {.channel = 6}), 0);
}

TEST_P(AudioTest, ACompletionMayPlayAgainAndEndOtherOwners) {
    const SoundHandle sound = tone(100ms);
    auto doomed = std::make_unique<Owner>();
    // The first callback destroys its own owner, so the second sound's callback must stay silent.
    // The sound played from inside it lasts 6 ticks and ends well within the 20, giving the single
    // `true`.
    audio.play(*doomed, sound, {.onComplete = [&](auto&) {
        doomed.reset();
        audio.stop();
        play(sound);
    }});
    audio.play(*doomed, sound, {.onComplete = [](auto&) { ADD_FAILURE(); }});
    tick(20);
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_P(AudioTest, DamagedFilesGiveNothingOrPlayWhatIsThere) {
    const std::string whole = test::toneFile(1s);
    // In turn: an empty file, one with no valid header, a header cut short, a header without
    // samples, and a tone behind a false Ogg signature.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, 30),
                                     whole.substr(0, 44), "OggS" + whole}) {
        disk.write("bad.ogg", bytes);
        EXPECT_FALSE(audio.loadSound("bad.ogg") || audio.loadStream("bad.ogg"));
    }
    EXPECT_FALSE(audio.loadSound("absent.ogg"));
    // After the 44 bytes of header 16000 bytes of samples remain, half a second of the tone, hence
    // 30 ticks.
    EXPECT_NEAR(ticksUntilFree(play(audio.loadStreamFromMemory(whole.substr(0, 16044)))), 30, 1);
}

struct MixingTest : testing::Test, AudioFixture {
    MixingTest() : AudioFixture(AudioOutput::Loopback) {}

    /// The left speaker, once a change has had two ticks to settle.
    std::vector<float> listen(int ticks) {
        tick(2);
        // Throws away what was mixed so far, so that only the ticks asked for are measured.
        audio.takeMixedSamples();
        tick(ticks);
        const auto both = audio.takeMixedSamples();
        std::vector<float> left;
        // The samples alternate between left and right, so every second one belongs to the left.
        for (std::size_t index = 0; index < both.size(); index += 2) left.push_back(both[index]);
        return left;
    }
    // Each call moves the sound on by three ticks, two to settle and one to measure, which the
    // fade test has to count.
    double peak() { return std::ranges::max(listen(1)); }
};

TEST_F(MixingTest, VolumesMultiplyAndSoundsAdd) {
    const SoundHandle sound = tone(5s);
    play(sound);
    const double full = peak();
    EXPECT_NEAR(full, 0.5, 0.01) << "as loud as it was recorded";
    audio.setVolume(1, 0.5);
    audio.setMasterVolume(0.5);
    EXPECT_NEAR(peak() / full, 0.25, 0.01);
    audio.pause();
    EXPECT_NEAR(peak(), 0, 1e-4);
    audio.stop();
    play(sound);
    play(sound);
    // Channel 1 keeps its volume of 0.5 and the second sound plays at full, both under a master of
    // 0.5: 0.25 + 0.5 = 0.75. The two start together, so their peaks coincide.
    EXPECT_NEAR(peak() / full, 0.75, 0.01);
}

TEST_F(MixingTest, FadesAreHeard) {
    play(tone(5s), {.fadeIn = 1s});
    // 27 ticks and the three of `peak` make 30, halfway through a fade of 60. Later, 42 and three
    // make 45, which leaves a quarter of the fade-out.
    tick(27);
    const double halfIn = peak();
    tick(60);
    const double full = peak();
    audio.fadeOut(1, 1s);
    tick(42);
    EXPECT_NEAR(halfIn / full, 0.5, 0.03);
    EXPECT_NEAR(peak() / full, 0.25, 0.03);
}

TEST_F(MixingTest, ALoopAtAnotherPitchHasNoGapOrClick) {
    audio.setPitch(play(tone(100ms), {.loops = PlayOptions::loopForever}), 1.5);
    const auto samples = listen(3 * ticksPerSecond);
    int cycles = 0;
    double steepest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        // Counts a cycle at each rise through zero.
        cycles += samples[index - 1] < 0 && samples[index] >= 0;
        steepest = std::max<double>(steepest, std::abs(samples[index] - samples[index - 1]));
    }
    // The tone's 440 cycles a second become 660 at pitch 1.5. Its 100 ms hold 44 whole cycles, so
    // the end of one pass meets the start of the next in phase; a gap would lose cycles and a
    // click would show as a steep step.
    EXPECT_NEAR(cycles, 3 * 660, 1);
    EXPECT_LT(steepest, 0.05);
}

} // namespace
} // namespace engine
