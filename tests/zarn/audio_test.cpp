/*
 * Checks the game's audio by playing generated tones under invented names and reading back what
 * plays and how loudly. audioConfig maps names to files, and gameWithSounds() supplies those files
 * along with three bare stages, so names in the two must agree. Several tests go to a stage, let
 * ticks pass and then look at volumes, which ties their numbers to the length of a tick. Two stand
 * apart from the fixture: the soundtrack rule is tried on plain JSON, and the sound listing on a
 * game without these additions.
 */
#include "zarn/audio/audio.h"

#include "engine/audio/audio.h"
#include "tests/driver/test_game.h"
#include "tests/support/sounds.h"
#include "zarn/audio/soundtrack.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/messages/messages.h"

#include <gmock/gmock.h>

namespace adventure {
namespace {

// Two loops share `hum`, so its volume tells which one plays: 0.5 for `engine` in the hall, 1 for
// `fridge` in the bar. Their flags work in opposite directions: setting isOff stops the first,
// while the second is stopped as long as hasPower is false. `absent` is defined nowhere, so
// `broken` cannot start.
constexpr const char* audioConfig = R"({
    "sfx": {"click": "short.ogg"},
    "music": {"a": "short.ogg", "b": "short.ogg", "c": "short.ogg", "theme": "long.ogg"},
    "background": {"hum": "short.ogg"},
    "soundtracks": {
        "hall": {"onlyInStages": ["hall"], "stopInFrontEnd": true, "tracks": ["theme"]},
        "bar": {"onlyInStages": ["bar"], "stopInFrontEnd": true, "tracks": ["a", "b", "c"]},
        "silence": {"tracks": []}
    },
    "loopingSounds": {
        "engine": {"sounds": ["hum"], "stages": [{"name": "hall", "volume": 0.5}],
                   "disableFlag": {"name": "isOff", "stage": "bar"}},
        "fridge": {"sounds": ["hum"], "stages": [{"name": "bar"}],
                   "disableFlag": {"name": "hasPower", "value": false}},
        "broken": {"sounds": ["absent"], "stages": [{"name": "attic"}]}
    }
})";

// The voice line comes from the listing, not from audioConfig: crew/hello.take2.ogg becomes
// crew-hello, the name that the subtitles use.
test::GameOptions gameWithSounds() {
    test::GameOptions options;
    options.resources = {
        {"game/config/audio.cfg", audioConfig},
        {"game/config/subtitles.cfg", R"({"lines": {"crew-hello": {"text": "Hello."}}})"},
        {"fileListing.pondrelAudio", R"([{"path": "game/audio/voice/crew/hello.take2.ogg"}])"},
        {"game/audio/voice/crew/hello.take2.ogg", test::toneFile(500ms)},
        {"game/audio/music/long.ogg", test::toneFile(10s)}};
    for (const std::string type : {"sfx", "music", "background"}) {
        options.resources["game/audio/" + type + "/short.ogg"] = test::toneFile(500ms);
    }
    for (const std::string stage : {"hall", "bar", "attic"}) {
        options.resources["game/stages/" + stage + "/stage.cfg"] = R"({"props": []})";
    }
    return options;
}

class GameAudio : public ::testing::Test {
protected:
    GameAudio() {
        // With every type at 1, the volumes read in the tests are those of the sounds themselves.
        for (const SoundType type : Pondrel::soundTypes) Pondrel::audio().setVolume(1, type);
    }

    /// Nothing when the sound is not playing.
    static std::optional<double> volumeOf(std::string_view sound) {
        const auto channel = Pondrel::audio().getChannel(sound);
        return channel ? std::optional(platform().audio().volume(*channel)) : std::nullopt;
    }

    test::TestGame game{gameWithSounds()};
    // Must stay below `game`, whose construction makes the audio that this refers to.
    Audio& audio = zarn->audio();
    Owner owner;
};

TEST_F(GameAudio, ASoundThatCannotStartCompletesOnALaterTickWhileItsOwnerLives) {
    // Plays until no further click can start, so that a sound which does exist fails as well.
    while (audio.play("click")) {
    }
    audio.play("crew-hello");
    for (const char* sound : {"absent", "click", "crew-hello"}) {
        int completions = 0;
        // A callback with true adds 1 and one with false adds 100, so a total of 1 means a single
        // callback that reported completion.
        const auto count = [&](bool completed) { completions += completed ? 1 : 100; };
        Owner stage;
        EXPECT_FALSE(audio.play(sound, {.onComplete = {owner, count}}));
        audio.play(sound, {.onComplete = {stage, count}});
        // This owner ends before the first tick, so its callback must never come; a total of 2
        // would show that it had.
        stage.end();
        EXPECT_EQ(completions, 0) << sound;
        game.tick(3);
        EXPECT_EQ(completions, 1) << sound;
    }
}

TEST_F(GameAudio, AVoiceLineShowsItsCaptionAndKeepsItsVolume) {
    game.play("goto attic");
    ASSERT_TRUE(audio.play("crew-hello", {.volume = 0.5}));
    game.tick(2);
    EXPECT_EQ(zarn->messages().currentText(), "Hello.");
    audio.stopAll();
    audio.play("crew-hello");
    // The second play names no volume, yet the 0.5 given to the first still holds.
    EXPECT_EQ(volumeOf("crew-hello"), 0.5);
}

TEST_F(GameAudio, ASoundtrackFadesInAndOutWithTheStage) {
    game.play("goto hall");
    const double atFirst = volumeOf("theme").value();
    game.tick(10);
    // The fade gains 0.01 a tick, so the hundred ticks that follow suffice to reach 1 from any
    // start.
    EXPECT_NEAR(volumeOf("theme").value() - atFirst, 0.1, 1e-6);
    game.tick(100);
    EXPECT_EQ(volumeOf("theme"), 1);

    // Only `silence` fits the attic, and it has no tracks, so the theme must fade to a stop.
    game.play("goto attic");
    game.tick(10);
    EXPECT_LT(volumeOf("theme").value(), 0.95);
    game.tick(100);
    EXPECT_FALSE(audio.isPlaying("theme"));
}

TEST_F(GameAudio, ASoundtrackGoesRoundItsTracks) {
    game.play("goto bar");
    std::string heard;
    game.waitUntil([&] {
        for (const char* track : {"a", "b", "c"}) {
            // The condition runs again after every tick, so a track is noted only when it differs
            // from the last one heard.
            if (audio.isPlaying(track) && !heard.ends_with(track)) heard += track;
        }
        return heard.size() == 5;
    });
    // The round may begin at any track. The string holds all three runs of five in the right
    // order: abcab, bcabc and cabca.
    EXPECT_THAT("abcabca", ::testing::HasSubstr(heard));
    // Needed beside the search, which a shorter or empty string would also pass if the wait ran
    // out.
    EXPECT_EQ(heard.size(), 5u);
}

TEST(SoundtrackRule, DecidesByAreaLocationStageAndMenu) {
    const Whereabouts where{.area = "area1",
                            .location = "galley",
                            .stage = {{"game-stages-area1-galley", "area1-galley"}},
                            .isInFrontEnd = true};
    // The rows fix which condition wins. A matching area makes a wrong location harmless, a list
    // in onlyInStages overrules the area either way, even when empty, and stopInFrontEnd beats a
    // listed stage. A stage may be listed by its short or its full name.
    const std::vector<std::pair<const char*, bool>> cases{
        {R"({})", true},
        {R"({"area": "area1", "location": "bridge"})", true},
        {R"({"area": "area2"})", false},
        {R"({"location": "bridge"})", false},
        {R"({"area": "area1", "notInStages": ["area1-galley"]})", false},
        {R"({"area": "area2", "onlyInStages": ["game-stages-area1-galley"]})", true},
        {R"({"area": "area1", "onlyInStages": []})", false},
        {R"({"onlyInStages": ["area1-galley"], "stopInFrontEnd": true})", false},
    };
    for (const auto& [entry, belongs] : cases) {
        EXPECT_EQ(Soundtrack(Json::parse(entry)).belongsTo(where), belongs) << entry;
    }
}

TEST_F(GameAudio, AmbienceFollowsTheStageAndItsFlags) {
    // The tone lasts 500 ms, so hearing it after 2,000 shows that it is being repeated.
    game.play("goto hall\nwait 2000");
    EXPECT_EQ(volumeOf("hum"), 0.5);
    zarn->flags().set(Flag<bool>("bar", "isOff"), true);
    game.tick();
    EXPECT_FALSE(audio.isPlaying("hum"));

    game.play("goto bar");
    // hasPower has not been set yet, which counts as the false that disables `fridge`.
    EXPECT_FALSE(audio.isPlaying("hum"));
    game.play("set hasPower true\nwait 50");
    EXPECT_EQ(volumeOf("hum"), 1);
    Pondrel::settings().set("debugTrailerModeEnabled", true);
    game.tick();
    EXPECT_FALSE(audio.isPlaying("hum"));
}

TEST_F(GameAudio, ALoopThatIsMutedOrCannotStartLeavesOtherSoundsAlone) {
    // The attic's loop `broken` fails to start, and the click playing beside it must not lose its
    // channel over that.
    game.play("goto attic");
    audio.play("click");
    game.tick(5);
    EXPECT_TRUE(platform().audio().isChannelActive(Pondrel::audio().getChannel("click").value()));

    audio.mute();
    game.play("goto hall");
    // Zero rather than nothing: a muted loop still holds a channel, and unmuting brings it up to
    // the hall's 0.5.
    EXPECT_EQ(volumeOf("hum"), 0);
    audio.unmute();
    game.tick();
    EXPECT_EQ(volumeOf("hum"), 0.5);
}

TEST(SoundListing, NamesEverySoundOfTheGame) {
    const test::TestGame game;
    for (const auto& file : Pondrel::Utilities::convertPathsToNames("game/audio")) {
        const auto definition = Pondrel::audio().getDefinition(file.name);
        ASSERT_TRUE(definition) << file.path;
        // Sounds are found by name alone, so when two files share a name, one of them gets the
        // other's path here.
        EXPECT_EQ(definition->file.name, file.path) << "two files have the name " << file.name;
    }
}

} // namespace
} // namespace adventure
