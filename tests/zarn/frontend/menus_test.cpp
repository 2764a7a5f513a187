/*
 * Tests the menus as a player works them, by key, mouse and controller, and the settings behind
 * them. Most tests play a short script and then ask the frontend which screen or popup is up. A
 * setting can change in memory and be written later, so the tests on keeping settings restart the
 * game to see what reached the disk. applySetting is the separate step that puts a changed value
 * into effect. The last tests check the ranges that sliders step through, and that the defaults
 * lie within them.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "tests/driver/test_game.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/element.h"
#include "zarn/frontend/elements/slider_range.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/screen.h"
#include "zarn/frontend/screens/setting_effects.h"
#include "zarn/frontend/screens/setting_rows.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace adventure::menu {
namespace {

using Pondrel::settings;

/// The game on its main menu, in a window whose full-screen offer has been turned down.
class MenusTest : public ::testing::Test {
protected:
    // The game is a member and so is already running when this body starts.
    MenusTest() { declineFullScreen(); }

    void declineFullScreen() {
        if (popup() == "enableFullscreen") game.play("click text:\"No\"");
    }

    static std::optional<std::string> screen() { return zarn->frontend().getCurrentScreenName(); }
    static std::optional<std::string> popup() { return zarn->frontend().getCurrentPopupName(); }

    static bool isOnScreen(std::string_view words) {
        return std::ranges::any_of(display().visibleTexts(),
                                   [&](const auto& text) { return text->text() == words; });
    }

    // Finds a control among those that can be selected on the current screen. It returns a
    // reference and has nothing to give for an unknown id, so it throws, which fails the test with
    // the id named.
    static Element& control(std::string_view id) {
        Screen* page = zarn->frontend().getCurrentScreen();
        for (Element* element : page->getSelectableElements()) {
            if (element->getID() == id) return *element;
        }
        throw std::runtime_error("no control " + std::string(id));
    }

    test::TestGame game;
};

TEST_F(MenusTest, EscapeAndBackspaceLeaveAPageForTheMainMenuRatherThanForPlay) {
    for (const char* page : {"Load / New Game", "Settings", "Credits"}) {
        for (const char* key : {"escape", "deleteBack"}) {
            // Each round has to end on the main menu, since the next one clicks a text there.
            game.play(fmt::format("click text:\"{}\"\nwait 300\nkey {}\nwait 300", page, key));
            EXPECT_EQ(screen(), "mainMenu") << page << ", " << key;
            EXPECT_EQ(zarn->theatre().getCurrentStage(), nullptr) << page << ", " << key;
        }
    }
    game.play("key escape\nwait 300");
    EXPECT_FALSE(zarn->frontend().isOpen()) << "on the main menu it still starts the game";
}

TEST_F(MenusTest, AQuestionOverTheMenuWaitsForItsAnswer) {
    // What to do to be asked, and the screen that must stay behind the question.
    const std::pair<const char*, const char*> questions[] = {
        {"click text:\"Settings\"\nwait 300\nclick text:\"Default\"", "settings"},
        {"click text:\"Exit\"", "mainMenu"},
    };
    for (const auto& [asking, page] : questions) {
        game.play(fmt::format("{}\nwait 300", asking));
        ASSERT_TRUE(popup().has_value()) << asking;
        for (const char* key : {"escape", "deleteBack"}) {
            game.play(fmt::format("key {}\nwait 300", key));
            EXPECT_TRUE(popup().has_value()) << asking << ", " << key;
            EXPECT_EQ(screen(), page) << asking << ", " << key;
        }
        game.play("click text:\"No\"\nwait 300");
        EXPECT_EQ(popup(), std::nullopt);
        EXPECT_EQ(screen(), page);
        // Declining the reset leaves the settings page open, while the next question is asked from
        // the main menu.
        if (screen() != "mainMenu") game.play("key escape\nwait 300");
    }
}

/// Moves the menu's focus with the pad alone until it is on the element, wherever it starts.
void focusWithPad(test::TestGame& game, std::string_view id) {
    const auto focus = [] {
        const Element* element = zarn->frontend().getCurrentScreen()->getFocus();
        return element ? element->getID() : std::string();
    };
    // Up to twelve steps up and then twelve down, stopping as soon as the element has the focus,
    // so the menu's order need not be known.
    for (const char* way : {"up", "down"}) {
        for (int step = 0; step < 12 && focus() != id; ++step)
            game.play(fmt::format("pad {}", way));
    }
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // focus elsewhere.
    ASSERT_EQ(focus(), id);
}

TEST(ControllerTest, TheMenusAnswerTheControllerAlone) {
    test::TestGame game;
    const auto screen = [] { return zarn->frontend().getCurrentScreenName(); };
    game.play("pad left\npad buttonA\nwait 300");
    EXPECT_FALSE(zarn->frontend().getCurrentPopupName()) << "the full-screen offer is answered";

    game.play("pad down\npad down\npad down\npad buttonA\nwait 500");
    EXPECT_EQ(screen(), "credits");
    game.play("pad buttonB\nwait 500\npad up\npad buttonA\nwait 500");
    EXPECT_EQ(screen(), "settings");
    // Start works as back on the settings page, while on the main menu, just below, it closes the
    // menu.
    game.play("pad buttonStart\nwait 500");
    EXPECT_EQ(screen(), "mainMenu");
    game.play("pad buttonStart\nwait 500");
    EXPECT_FALSE(zarn->frontend().isOpen());

    game.play("pad buttonStart\nwait 500");
    focusWithPad(game, "load");
    game.play("pad buttonA\nwait 500");
    ASSERT_EQ(screen(), "loadGame");
    focusWithPad(game, "slot-2");
    game.play("pad buttonA");
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 2);
    const auto asks = [] { return zarn->frontend().getCurrentPopupName() == "enableTutorial"; };
    // The opening runs in full before the question comes, hence the long limit.
    ASSERT_TRUE(game.waitUntil(asks, 3min)) << "the opening leads to the tutorial's question";
    game.play("wait 1000\npad left\npad buttonA\nsettle");
    EXPECT_FALSE(zarn->frontend().getCurrentPopupName()) << "the tutorial's question is answered";
    EXPECT_TRUE(zarn->hud().isVisible());

    game.play("pad buttonStart\nwait 500");
    EXPECT_EQ(screen(), "mainMenu");
    // The test has not asked for a save, so this shows that the game wrote slot 2 by itself.
    EXPECT_FALSE(game.documents.read("slot2.pondrelData").empty());
}

TEST_F(MenusTest, EscapeWritesTheSettingsAsBackDoesWhereCancelLeavesThemUnwritten) {
    for (const auto& [key, isKept] : {std::pair{"escape", true}, std::pair{"q", false}}) {
        game.play("click text:\"Settings\"\nwait 300");
        // Changed in memory only, so whether the value survives the restart depends on the key
        // that leaves the page.
        settings().set("mouseInvertY", true, Pondrel::Settings::Save::Later);
        game.play(fmt::format("key {}\nwait 300", key));
        EXPECT_EQ(screen(), "mainMenu") << key;
        game.restart();
        EXPECT_EQ(settings().isOn("mouseInvertY"), isKept) << key;
        // Switches the setting off again, or the second round would find the first one's value.
        settings().reset();
    }
}

/// Another value that the row offers.
Json otherValue(const SettingRow& row) {
    const Json& value = settings().get(row.id);
    if (row.control == SettingRow::Control::CheckBox) return !settings().isOn(row.id);
    // A list goes round, so there is another value even after the last choice.
    if (!row.range.isNumeric()) return row.range.cycle(value);
    const Json up = row.range.step(value, 1);
    // A number stops at the end of its range: a volume of 1 out of 1 stays 1 when stepped up, so
    // the value below it is taken.
    return up != value ? up : row.range.step(value, -1);
}

TEST_F(MenusTest, EveryRowIsKeptOnceBackHasWrittenIt) {
    std::map<std::string, Json> changed;
    game.play("click text:\"Settings\"\nwait 300");
    for (const SettingRow& row : readSettingRows()) {
        // A setting may have more than one row. Changing it a second time could flip a switch back
        // to where it began.
        if (row.control == SettingRow::Control::None || changed.contains(row.id)) continue;
        changed[row.id] = otherValue(row);
        // Catches a row that offers just one value, which would pass the check after the restart
        // without having been written.
        ASSERT_NE(changed[row.id], settings().get(row.id)) << row.id;
        settings().set(row.id, changed[row.id], Pondrel::Settings::Save::Later);
        applySetting(row.id);
    }
    EXPECT_FALSE(Pondrel::cursor().isEnabled());
    EXPECT_TRUE(zarn->audio().isMuted());
    // The display modes are among the switches just flipped, so the highlight is compared with the
    // chosen colour after modeColour, not with the colour itself.
    EXPECT_EQ(Pondrel::cursor().getHighlightColour(),
              zarn->modeColour(*Pondrel::Colour::hexToRGB(
                  changed.at("cursorHighlightColour").get<std::string>())));

    game.play("click text:\"Back\"");
    game.restart();
    for (const auto& [id, value] : changed) EXPECT_EQ(settings().get(id), value) << id;
}

TEST_F(MenusTest, AReleaseOutsideASliderEndsItsPress) {
    game.play("click text:\"Settings\"\nwait 300");
    const Bounds slider = control("audioMasterVolume").bounds();
    game.pressMouse(slider.centre());
    // 40 below the slider, so the release that follows happens outside it.
    game.moveMouse({slider.centre().x, slider.yMax + 40});
    game.releaseMouse();
    const double released = settings().number("audioMasterVolume");

    // Two moves back across the slider with no button down. A press that had not ended would drag
    // the value along to about 0.6 of the width.
    game.moveMouse({slider.xMin + slider.width() * 0.3, slider.centre().y});
    game.moveMouse({slider.xMin + slider.width() * 0.6, slider.centre().y});
    EXPECT_EQ(settings().number("audioMasterVolume"), released);
}

TEST_F(MenusTest, ASlotShowsItsWholeHoursOfPlay) {
    // Play time is counted in frames, 60 to a second. The 25 hours are 5,400,000 frames, and 61 *
    // 60 more are 61 seconds, which gives 25:01:01: the hours do not start again at 24.
    constexpr int framesPerHour = 60 * 60 * 60;
    zarn->flags().set(coreFlags::playTime, 25 * framesPerHour + 61 * 60);
    zarn->save();
    game.play("click text:\"Load / New Game\"\nwait 300");
    EXPECT_TRUE(isOnScreen("25:01:01"));
}

TEST_F(MenusTest, IdleTimesLeaveIdleHidingAsItsSwitchSays) {
    // Off, on and off again, so that a time which switched the timer on, or one which switched it
    // off, would be noticed.
    for (const bool isOn : {false, true, false}) {
        settings().set("cursorHideWhenIdle", isOn);
        applySetting("cursorHideWhenIdle");
        for (const char* key : {"cursorIdleTime", "cursorIdleFadeOutTime"}) {
            settings().set(key, 1500);
            applySetting(key);
            EXPECT_EQ(Pondrel::cursor().isIdleTimerEnabled(), isOn) << key;
        }
    }
}

TEST_F(MenusTest, TheFullScreenOfferInPlayGivesTheHudBackOrSavesAndQuits) {
    // The "No" here answers the question that comes up on the stage, which leaves the HUD showing
    // before the offer is made.
    game.play("goto area0\nsettle\nclick text:\"No\"\nsettle");
    ASSERT_TRUE(zarn->hud().isVisible());
    zarn->frontend().showPopup("enableFullscreen");
    game.play("click text:\"No\"");
    EXPECT_TRUE(zarn->hud().isVisible());
    EXPECT_FALSE(game.engine().isQuitting());

    const std::string saved = game.documents.read("slot1.pondrelData");
    // Gives the save something new to hold, so that the file differs from the one read above.
    zarn->flags().set(Flag<int>{"progress"}, 4);
    zarn->frontend().showPopup("enableFullscreen");
    game.play("click text:\"Yes\"");
    EXPECT_TRUE(game.engine().isQuitting());
    EXPECT_NE(game.documents.read("slot1.pondrelData"), saved);
}

TEST_F(MenusTest, AThumbnailTakenInTheSameSecondAsTheLastIsKept) {
    game.play("goto area0\nsettle\nclick text:\"No\"");
    Stage& stage = *zarn->theatre().getCurrentStage();
    takeSlotImage(stage);
    // If both pictures get the same name, clearing away the older one must not take the new one
    // with it.
    takeSlotImage(stage);
    const auto image = slotImage(zarn->getCurrentSlotIndex());
    ASSERT_TRUE(image);
    EXPECT_TRUE(exists(game.documents.path() / image->name));
}

TEST_F(MenusTest, AChoiceShowsItsNameAndAnythingElseShowsAsItIs) {
    const SliderRange colours = SliderRange::read(
        Json::parse(R"({"values": [{"value": "#74c3c", "display": "|Green|"}], "colours": true})"));
    // A listed value shows its name and an unlisted colour or number stays as it is, but a word in
    // camel case is split and capitalised.
    const std::pair<Json, std::string> cases[]{
        {"#74c3c", "Green"}, {"#FF5A3C", "#FF5A3C"}, {"crossFade", "Cross Fade"}, {1.5, "1.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(colours.textOf(value), text) << value;
    EXPECT_TRUE(colours.colourOf("#74c3c")) << "five digits still draw";
}

TEST_F(MenusTest, ASliderKeepsToItsIncrementsAndEndsAndOnlyColoursGoRound) {
    const auto range = [](std::string_view json) { return SliderRange::read(Json::parse(json)); };
    const SliderRange volume = range(R"({"min": 0, "max": 1, "increment": 0.05})");
    const SliderRange whole = range(R"({"min": 2, "max": 10})");
    const SliderRange modes = range(R"({"values": ["none", "fade", "crossFade"]})");
    const SliderRange colours = range(R"({"values": ["#101010", "#202020"], "colours": true})");

    // 0.37 is 7.4 increments and goes down to 7, while 0.38 is 7.6 and goes up to 8. The
    // comparison is exact, and 7 * 0.05 in doubles is not quite 0.35, so the result has to be
    // tidied after the multiplication.
    EXPECT_EQ(volume.at(0.37), 0.35);
    EXPECT_EQ(volume.at(0.38), 0.4);
    // A quarter of the way from 2 to 10 is 2 + 0.25 * 8.
    EXPECT_EQ(whole.at(0.25), 4);
    struct Step {
        const SliderRange& range;
        Json from;
        int direction;
        Json to;
    };
    // Numbers and words stop at their ends, and a missing number becomes the minimum. An unlisted
    // word goes to the first choice in either direction, whereas an unlisted colour stepped
    // backwards goes to the last.
    for (const auto& [range, from, direction, to] :
         {Step{volume, 1, 1, 1}, Step{volume, 0.1, -1, 0.05}, Step{whole, 9.5, 1, 10},
          Step{whole, Json{}, -1, 2}, Step{modes, "none", -1, "none"},
          Step{modes, "crossFade", 1, "crossFade"}, Step{modes, "gone", 1, "none"},
          Step{modes, "gone", -1, "none"}, Step{colours, "#101010", -1, "#202020"},
          Step{colours, "#202020", 1, "#101010"}, Step{colours, "gone", -1, "#202020"}}) {
        EXPECT_EQ(range.step(from, direction), to) << from << " by " << direction;
    }
    // cycle goes round even for words, where step stops at the last one.
    EXPECT_EQ(modes.cycle("crossFade"), "none");
    EXPECT_EQ(modes.cycle("gone"), "none");

    // Plain values and values with a display text can stand in one list. In the display text, the
    // part between bars is shown as written and the number follows it.
    const SliderRange widths =
        range(R"({"values": [1280, {"value": 1920, "display": "|Auto Detected - |1920"}]})");
    EXPECT_EQ(widths.textOf(1920), "Auto Detected - 1920");
    EXPECT_EQ(widths.textOf(1280), "1280");
}

TEST_F(MenusTest, EverySettingStartsAtOneOfItsRowsChoices) {
    for (const SettingRow& row : readSettingRows()) {
        // Numeric sliders have no list of choices to search.
        if (row.control != SettingRow::Control::Slider || row.range.isNumeric()) continue;
        const auto& choices = row.range.choices;
        // Compares by the choice's value, not its display text. A default outside the list would
        // be treated like "gone" above, and a first step would jump to an end of the list.
        EXPECT_NE(std::ranges::find(choices, settings().get(row.id), &SliderRange::Choice::value),
                  choices.end())
            << row.id;
    }
}

} // namespace
} // namespace adventure::menu
