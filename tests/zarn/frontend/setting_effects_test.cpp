#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "tests/driver/test_game.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/frontend/screens/setting_effects.h"
#include "zarn/frontend/screens/setting_rows.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace adventure::menu {
namespace {

using Pondrel::settings;

/// The game in the lobby, with its sound mixed into memory, so that a setting's effect can be
/// read from the pixels and samples that the player would get.
class SettingEffects : public ::testing::Test {
protected:
    SettingEffects() : game(options()) {
        // Turns down the full-screen offer, then the tutorial.
        game.play("click text:\"No\"\ngoto area0\nsettle\nclick text:\"No\"\nsettle");
        game.moveMouse(display().screen().centre());
    }

    static test::GameOptions options() {
        test::GameOptions options;
        options.adjust = [](engine::Environment& environment) {
            environment.audio = engine::AudioOutput::Loopback;
        };
        return options;
    }

    /// What the settings page does with a changed row, and then closing the menu.
    void change(const std::string& key, const Json& value) {
        settings().set(key, value, Pondrel::Settings::Save::Later);
        applySetting(key);
        zarn->hud().reload();
        zarn->hud().show();
        game.tick(3);
    }

    /// The screen with the stage, whose animations would make every picture new, behind grey.
    std::string picture() {
        game.tick(2);
        const Handle<engine::Group>& stage = zarn->theatre().getCurrentStage()->getVisual();
        stage->isVisible = false;
        const engine::Screen& screen = display().screen();
        const auto grey = display().newRect(display().root(), screen.centre(),
                                            {screen.contentWidth(), screen.contentHeight()});
        grey->setFillColour(engine::Rgba{0.6, 0.6, 0.6});
        grey->toBack();
        const engine::Bitmap shot = display().screenshot();
        grey->remove();
        stage->isVisible = true;
        return std::to_string(std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(shot.bytes.data()), shot.bytes.size()}));
    }

    std::string caption() {
        zarn->messages().show("Mind the gap between the decks.");
        const std::string shown = picture();
        zarn->messages().hide();
        return shown;
    }

    std::string captionTicks() {
        zarn->messages().show("Mind the gap between the decks.");
        int ticks = 0;
        while (zarn->messages().bottomEdge() > 0 && ticks < 100'000) {
            game.tick();
            ++ticks;
        }
        return std::to_string(ticks);
    }

    /// The loudest sample of the left speaker over a few ticks with the sound playing alone.
    std::string loudness(const char* sound) {
        zarn->audio().stopAll();
        zarn->audio().play(sound);
        game.tick(2);
        game.engine().audio().takeMixedSamples();
        game.tick(10);
        const auto both = game.engine().audio().takeMixedSamples();
        zarn->audio().stop(sound);
        float peak = 0;
        for (std::size_t index = 0; index < both.size(); index += 2) {
            peak = std::max(peak, std::abs(both[index]));
        }
        return fmt::format("{:.2f}", peak);
    }

    /// Whether the slot was written while `action` ran. It is emptied first, since a save of the
    /// same state writes the same bytes.
    std::string saves(const std::function<void()>& action) {
        game.documents.write("slot1.pondrelData", "");
        action();
        return game.documents.read("slot1.pondrelData").empty() ? "unsaved" : "saved";
    }

    std::string transitionTicks() {
        int ticks = 0;
        zarn->theatre().changeStage("area0-book");
        while (zarn->theatre().isChangingStage()) {
            game.tick();
            ++ticks;
        }
        game.play("settle");
        zarn->theatre().changeStage("area0", TransitionParams{.time = 0ms});
        game.play("settle");
        return std::to_string(ticks);
    }

    std::string inventory() {
        game.play("give scissors\nsettle\nclick hud:inventory-closed\nwait 1000");
        const std::string shown = picture();
        game.play("click hud:inventory-open\nwait 1000");
        return shown;
    }

    test::TestGame game;
};

struct Effect {
    const char* key;
    Json from;
    Json to;
    /// Read twice with `from`, which must agree, and once with `to`, which must differ.
    std::function<std::string()> read;
    /// Other settings that the effect needs.
    std::vector<std::pair<const char*, Json>> given{};
};

TEST_F(SettingEffects, EachRowChangesWhatThePlayerSeesOrHears) {
    const auto scene = [this] { return picture(); };
    const auto captioned = [this] { return caption(); };
    const auto loud = [this](const char* sound) {
        return [this, sound] { return loudness(sound); };
    };
    const auto pickup = [this] {
        const std::string saved = saves([] { zarn->inventory().pickupItem("lever"); });
        zarn->inventory().dropAllItems(/*forget=*/true);
        return saved;
    };
    const auto sceneChange = [this] { return saves([this] { transitionTicks(); }); };
    const auto later = [this] {
        zarn->save();
        return saves([this] { game.wait(90s); });
    };
    /// What shows once the pointer has rested in the scene.
    const auto resting = [this] {
        game.moveMouse(display().screen().centre() + Point{1, 1});
        game.wait(2500ms);
        return picture();
    };
    /// Whether the cursor has gone idle once the pointer has rested on the lobby's door.
    const auto idleness = [this] {
        // A move wakes it first, so that each reading starts from the same moment.
        game.moveMouse(display().screen().centre() + Point{-2, -2});
        game.wait(100ms);
        game.moveMouse(display().screen().centre() + Point{2, 2});
        game.wait(2500ms);
        return std::string(Pondrel::cursor().isIdle() ? "idle" : "awake");
    };
    const Effect effects[]{
        {"audioMuted", false, true, loud("generic-beep")},
        {"audioMasterVolume", 1, 0.25, loud("generic-beep")},
        {"audioSfxVolume", 1, 0.25, loud("generic-beep")},
        {"audioMusicVolume", 1, 0.25, loud("area0-coldStart")},
        {"audioVoiceVolume", 1, 0.25, loud("introCutscene-voice")},
        {"audioBackgroundVolume", 1, 0.25, loud("area0-ambience")},
        {"accessibilityLeftHanded", false, true, scene},
        {"accessibilityOneHandedOperation", false, true, scene},
        {"accessibilityOpenDyslexicFontEnabled", false, true, captioned},
        {"graphicsGrayscaleModeEnabled", false, true, scene},
        {"hintsHideButtonInHud", false, true, scene},
        {"messagesFontSize", 12, 18, captioned},
        {"messagesSpeed", 1, 0.5, [this] { return captionTicks(); }},
        {"messagesBackgroundsEnabled", true, false, captioned},
        {"messagesBackgroundsFullLength", false, true, captioned},
        {"messagesBackgroundsHaveRoundedEdges", false, true, captioned},
        {"messagesHide", false, true, captioned},
        {"graphicsShadersEnabled", true, false, scene, {{"graphicsSepiaModeEnabled", true}}},
        {"graphicsSepiaModeEnabled", false, true, scene},
        {"graphicsSepiaModeLevel", 1, 0.3, scene, {{"graphicsSepiaModeEnabled", true}}},
        {"graphicsRetroModeEnabled", false, true, scene},
        {"graphicsRetroModeLevel", 2, 6, scene, {{"graphicsRetroModeEnabled", true}}},
        {"graphicsExtraModeOnlyAppliedToStage",
         false,
         true,
         scene,
         {{"graphicsSepiaModeEnabled", true}}},
        {"cursorScale", 1, 2, scene},
        {"cursorDisabled", false, true, scene},
        {"cursorHideWhenIdle", false, true, idleness, {{"cursorIdleTime", 1000}}},
        {"cursorIdleTime", 5000, 1000, idleness, {{"cursorHideWhenIdle", true}}},
        {"hudAutoShowHide", false, true, resting},
        {"hudButtonSize", 30, 40, scene},
        {"hudButtonBackgroundsEnabled", false, true, scene},
        {"hudRoundButtonsEnabled", false, true, scene, {{"hudButtonBackgroundsEnabled", true}}},
        {"hudImmersiveModeEnabled", false, true, scene},
        {"inventoryIconSize", 30, 50, [this] { return inventory(); }},
        {"autosaveEnabled", true, false, pickup, {{"autosaveOnItemPickup", true}}},
        {"autosaveOnItemPickup", true, false, pickup, {{"autosaveEnabled", true}}},
        {"autosaveFrequency", 1, 2, later, {{"autosaveEnabled", true}}},
        // Last, as they leave the lobby and come back.
        {"stageTransitionsEnabled", true, false, [this] { return transitionTicks(); }},
        {"stageTransitionTime", 200, 900, [this] { return transitionTicks(); }},
        {"autosaveOnSceneChange", true, false, sceneChange, {{"autosaveEnabled", true}}},
    };
    for (const Effect& effect : effects) {
        for (const auto& [key, value] : effect.given) change(key, value);
        change(effect.key, effect.from);
        const std::string before = effect.read();
        ASSERT_EQ(effect.read(), before) << effect.key << " reads the same twice";
        change(effect.key, effect.to);
        EXPECT_NE(effect.read(), before) << effect.key;
        change(effect.key, effect.from);
        settings().reset();
        for (const auto& [key, value] : effect.given) applySetting(key);
        applySetting(effect.key);
    }
}

} // namespace
} // namespace adventure::menu
