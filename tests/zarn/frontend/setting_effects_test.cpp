#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/display/emitter.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/window/window.h"
#include "tests/driver/test_game.h"
#include "zarn/audio/audio.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/screens/setting_effects.h"
#include "zarn/frontend/screens/setting_rows.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/drawing.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

namespace adventure::menu {
namespace {

using Pondrel::settings;

struct Effect {
    const char* key;
    Json from;
    Json to;
    /// Read twice with `from`, which must agree, and once with `to`, which must differ.
    std::function<std::string()> read;
    /// Other settings that the effect needs.
    std::vector<std::pair<const char*, Json>> given{};
};

/// The game in the lobby, with its sound mixed into memory, so that a setting's effect can be
/// read from the pixels and samples that the player would get.
class SettingEffects : public ::testing::Test {
protected:
    explicit SettingEffects(std::string profile = "desktop") : game(options(std::move(profile))) {
        // Turns down the full-screen offer, where there is one, then the tutorial.
        const auto declineAnyOffer = [this] {
            if (zarn->frontend().getCurrentPopupName()) game.play("click text:\"No\"\nsettle");
        };
        declineAnyOffer();
        game.play("goto area0\nsettle");
        declineAnyOffer();
        // Tamsel hands over her camera once she has had her say.
        game.waitUntil([] { return zarn->inventory().hasItemBeenPickedUp("cameraAndPhotoAlbum"); },
                       1min);
        game.moveMouse(display().screen().centre());
    }

    static test::GameOptions options(std::string profile) {
        test::GameOptions options;
        options.profile = std::move(profile);
        options.adjust = [](engine::Environment& environment) {
            environment.audio = engine::AudioOutput::Loopback;
        };
        return options;
    }

    /// Takes items away as if they had never been picked up, leaving the camera in hand.
    static void forget(std::initializer_list<std::string_view> items) {
        for (const std::string_view item : items) zarn->inventory().dropItem(item, /*forget=*/true);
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
    engine::Bitmap screenBehindGrey() {
        game.tick(2);
        // Behind the menu there may be no stage.
        const Stage* current = zarn->theatre().getCurrentStage();
        const Handle<engine::Group> stage = current ? current->getVisual() : display().newGroup();
        stage->isVisible = false;
        const engine::Screen& screen = display().screen();
        const auto grey = display().newRect(display().root(), screen.centre(),
                                            {screen.contentWidth(), screen.contentHeight()});
        grey->setFillColour(engine::Rgba{0.6, 0.6, 0.6});
        grey->toBack();
        engine::Bitmap shot = display().screenshot();
        grey->remove();
        stage->isVisible = true;
        return shot;
    }

    std::string picture() {
        const engine::Bitmap shot = screenBehindGrey();
        return std::to_string(std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(shot.bytes.data()), shot.bytes.size()}));
    }

    /// How bright the screen is, coarsely, for what covers much of it.
    std::string brightness() {
        const engine::Bitmap shot = screenBehindGrey();
        double sum = 0;
        for (const auto byte : shot.bytes) sum += static_cast<double>(byte);
        return fmt::format("{:.0f}", sum / static_cast<double>(shot.bytes.size()) / 10);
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

    /// Where a tilt of one stick for a moment takes the pointer from the middle of the screen.
    std::string stickTravel(const char* stick) {
        const Point middle = display().screen().centre();
        game.moveMouse(middle);
        Pondrel::cursor().setPosition(middle);
        game.play(fmt::format("stick {} 0.8 0.4\nwait 300\nstick {} 0 0\nwait 50", stick, stick));
        const Point reached = Pondrel::cursor().getPosition();
        game.moveMouse(middle);
        return fmt::format("{:.0f},{:.0f}", reached.x - middle.x, reached.y - middle.y);
    }

    /// Where a row of the settings page lies after a turn of the wheel over its list.
    std::string scrolledSettings() {
        zarn->frontend().toggle(/*noThumbnail=*/true);
        zarn->frontend().showScreen("settings");
        // From the top of the list, wherever it was left.
        game.play("wait 600\nmove 640 400\nwheel 40\nwait 1500\nwheel -2\nwait 1500");
        double y = 0;
        for (const auto& text : display().visibleTexts()) {
            if (text->text() == "LEFT HANDED OPERATION") y = text->contentBounds().centre().y;
        }
        zarn->frontend().toggle();
        game.play("settle");
        return fmt::format("{:.0f}", y);
    }

    /// The screen with the pointer resting on the lobby's terminal, an item in hand or not.
    std::string pointingAtDoor(bool holdsItem) {
        if (holdsItem) {
            // The bar's button makes way while the new item is announced.
            game.play("give scissors\nwait 600\nclick hud:inventory-closed\nwait 600\nclick "
                      "item:scissors");
        }
        game.play("move prop:terminal\nwait 1200");
        const std::string shown = picture() + "|" + zarn->inventory().getActionPhrase();
        if (holdsItem) {
            zarn->inventory().deselectCurrentlySelectedItem();
            forget({"scissors"});
        }
        game.moveMouse(display().screen().centre());
        game.wait(600ms);
        return shown;
    }

    /// Scissors tried on the lobby's box of spares, which will not take them, with the bar put
    /// away: are they still in hand?
    std::string afterWrongUse() {
        game.play(
            "give scissors\nwait 600\nclick hud:inventory-closed\nwait 600\nclick item:scissors");
        zarn->inventory().close(true);
        game.play("click prop:spares\nwait 600");
        const std::string held = zarn->inventory().getCurrentlySelectedItemID().value_or("none");
        zarn->inventory().deselectCurrentlySelectedItem();
        forget({"scissors"});
        return held;
    }

    /// The lever put back on the lever panel, with scissors still held: is the bar open after?
    std::string afterRightUse() {
        zarn->theatre().changeStage("area0-levers", TransitionParams{.time = 0ms});
        game.play(
            "settle\ngive lever\ngive scissors\nwait 600\nclick hud:inventory-closed\nwait 600\n"
            "click item:lever\nclick prop:missingLever\nwait 800");
        const std::string bar = zarn->inventory().isOpen() ? "open" : "closed";
        zarn->flags().setJson({.stage = "area0-levers", .name = "leverReplaced"}, false);
        forget({"lever", "scissors"});
        zarn->inventory().close(true);
        zarn->theatre().changeStage("area0", TransitionParams{.time = 0ms});
        game.play("settle");
        return bar;
    }

    /// The screen a moment after an item is picked up by a script.
    std::string afterPickup() {
        zarn->inventory().pickupItem("scissors");
        game.wait(400ms);
        const std::string shown = picture();
        game.wait(3s);
        forget({"scissors"});
        zarn->inventory().close(true);
        game.wait(600ms);
        return shown;
    }

    /// The lobby's rising bubbles, which would make every photo of it new.
    static void stillWater(bool isStill) {
        if (Prop* bubbles = zarn->theatre().getCurrentStage()->findProp("bubbles")) {
            bubbles->setVisible(!isStill);
        }
    }

    /// The screen a moment into a photo, and what it sounded like.
    std::string photo(std::chrono::milliseconds after) {
        stillWater(true);
        // The first photo of all is greeted; the readings are of photos after it.
        if (!_isFirstPhotoTaken) {
            zarn->camera().takePhoto();
            game.wait(4s);
            zarn->frontend().hidePopup();
            zarn->messages().hide();
            zarn->camera().deleteAllPhotos();
            _isFirstPhotoTaken = true;
        }
        zarn->camera().takePhoto();
        const bool isHeard = zarn->audio().isPlaying("hud-takePhoto");
        game.wait(after);
        const std::string shown = brightness();
        game.wait(3s);
        zarn->frontend().hidePopup();
        zarn->camera().deleteAllPhotos();
        stillWater(false);
        return shown + (isHeard ? "|heard" : "|silent");
    }

    /// The size of the file that a photo of the lobby makes.
    std::string photoFile() {
        stillWater(true);
        const auto id = zarn->camera().takePhoto();
        const auto file =
            id ? platform().files().read(zarn->camera().photos().getPhotoPath(*id)) : std::nullopt;
        game.wait(3s);
        zarn->camera().deleteAllPhotos();
        stillWater(false);
        return std::to_string(file ? file->size() : 0);
    }

    /// How many of three photos taken in a row are kept.
    std::string photosKept() {
        for (int shot = 0; shot < 3; ++shot) {
            zarn->camera().takePhoto();
            game.wait(1200ms);
            zarn->frontend().hidePopup();
        }
        game.wait(3s);
        const int kept = zarn->camera().count();
        zarn->camera().deleteAllPhotos();
        return std::to_string(kept);
    }

    /// A stroke drawn with the album's pen.
    std::string penStroke() {
        const auto paper = display().newGroup(display().root());
        paper->setPosition(display().screen().centre());
        Drawing drawing(paper, {200, 200}, std::nullopt);
        for (const Point point : {Point{-60, -40}, Point{20, 40}, Point{60, -40}}) {
            drawing.draw(point);
        }
        const std::string shown = picture();
        paper->remove();
        return shown;
    }

    /// Whether the wheel, turned over the stage, opens the photo album.
    std::string wheelOverStage() {
        // An empty album does not open.
        stillWater(true);
        zarn->camera().takePhoto();
        game.wait(3s);
        stillWater(false);
        game.moveMouse(display().screen().centre());
        game.play("wheel 1\nwait 800");
        const bool opened = zarn->photoAlbum().isOpen();
        zarn->photoAlbum().close();
        zarn->camera().deleteAllPhotos();
        game.wait(800ms);
        return opened ? "album" : "stage";
    }

    /// How high the map's button stands a moment after a place on the map is newly unlocked. A
    /// place can be unlocked only in its own area, and is new only until it is visited.
    std::string newPlace() {
        zarn->theatre().changeStage("area1", TransitionParams{.time = 0ms});
        game.play("settle");
        zarn->locations().lockLocation("area1-corridor");
        zarn->locations().unlockLocation("area1-corridor");
        game.wait(150ms);
        const double y = zarn->hud().getButtons()["locations"]->y;
        zarn->frontend().hidePopup();
        zarn->messages().hide();
        zarn->theatre().changeStage("area0", TransitionParams{.time = 0ms});
        game.play("settle");
        return fmt::format("{:.1f}", y);
    }

    /// The hint list once the lobby's first steps are done.
    std::string hintList() {
        zarn->inventory().pickupItem("lever", {.silent = true});
        zarn->hints().open();
        game.wait(800ms);
        const std::string shown = picture();
        zarn->hints().close();
        forget({"lever"});
        game.wait(800ms);
        return shown;
    }

    /// Whether the bar opens with the pointer resting at the foot of the screen.
    std::string pointedAtBar() {
        zarn->inventory().pickupItem("scissors", {.silent = true});
        zarn->inventory().close(true);
        const engine::Screen& screen = display().screen();
        game.moveMouse({screen.centre().x, screen.contentHeight() * 0.95});
        game.wait(800ms);
        const std::string bar = zarn->inventory().isOpen() ? "open" : "closed";
        game.moveMouse(screen.centre());
        forget({"scissors"});
        zarn->inventory().close(true);
        return bar;
    }

    /// How many bubbles rise in the lobby's porthole a moment after it is entered.
    std::string bubbles() {
        zarn->theatre().reloadCurrentStage();
        game.play("settle");
        game.wait(500ms);
        const Prop* porthole = zarn->theatre().getCurrentStage()->findProp("bubbles");
        const auto emitter =
            porthole ? porthole->getVisual().as<engine::Emitter>() : Handle<engine::Emitter>{};
        return std::to_string(emitter ? emitter->particleCount() : 0);
    }

    /// Whether the cache of picture sizes survives the row being applied.
    std::string textureCache() {
        game.documents.write("textures.brindoCache", R"({"a.png": {"width": 1, "height": 1}})");
        applySetting("graphicsClearTextureCacheOnStartup");
        return game.documents.read("textures.brindoCache").empty() ? "cleared" : "kept";
    }

    /// The pointer a while after it last moved, partway through fading. It rests where nothing
    /// is of interest, as a change of look while it sleeps puts it to sleep at once.
    std::string fading() {
        const Point nothingThere{560, 120};
        game.moveMouse(nothingThere + Point{-2, -2});
        game.wait(100ms);
        game.moveMouse(nothingThere);
        game.wait(1150ms);
        return picture();
    }

    void expectEach(std::span<const Effect> effects) {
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

    test::TestGame game;
    bool _isFirstPhotoTaken = false;
};

/// The rows that only a console shows.
class ConsoleSettingEffects : public SettingEffects {
protected:
    ConsoleSettingEffects() : SettingEffects("console") {}
};

TEST_F(SettingEffects, EachRowChangesWhatThePlayerSeesOrHears) {
    const auto scene = [this] { return picture(); };
    const auto captioned = [this] { return caption(); };
    const auto loud = [this](const char* sound) {
        return [this, sound] { return loudness(sound); };
    };
    const auto pickup = [this] {
        const std::string saved = saves([] { zarn->inventory().pickupItem("lever"); });
        forget({"lever"});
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
    /// Whether the cursor has gone idle once the pointer has rested in the lobby.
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
        {"mouseScrollSpeed", 16, 64, [this] { return scrolledSettings(); }},
        {"mouseInvertY", false, true, [this] { return scrolledSettings(); }},
        {"windowMode", "normal", "fullscreen",
         [] { return std::string(platform().window().isFullScreen() ? "full" : "window"); }},
        {"inventoryAutoOpenClose", false, true, [this] { return pointedAtBar(); }},
        {"graphicsParticlesEnabled", false, true, [this] { return bubbles(); }},
        {"graphicsParticleStrength", 1, 2, [this] { return bubbles(); }},
        {"cursorHighlightColour",
         "e3b04b",
         "d9603b",
         [this] { return pointingAtDoor(false); },
         {{"cursorHighlightOnInterest", true}}},
        {"cursorHighlightOnInterest", false, true, [this] { return pointingAtDoor(false); }},
        {"cursorContextAware", false, true, [this] { return pointingAtDoor(false); }},
        {"cursorIdleFadeOutTime",
         100,
         1000,
         [this] { return fading(); },
         {{"cursorHideWhenIdle", true}, {"cursorIdleTime", 1000}}},
        {"locationsBounceAlertEnabled", false, true, [this] { return newPlace(); }},
        {"inventoryFontSize", 12, 18, [this] { return pointingAtDoor(true); }},
        {"inventoryHideActionPhrase", false, true, [this] { return pointingAtDoor(true); }},
        {"inventoryDisplayItemOnPickup", false, true, [this] { return afterPickup(); }},
        {"inventoryDeselectItemOnInvalidUse", false, true, [this] { return afterWrongUse(); }},
        {"cameraFlashEnabled", false, true, [this] { return photo(60ms); }},
        {"graphicsScreenFlashesEnabled",
         false,
         true,
         [this] { return photo(60ms); },
         {{"cameraFlashEnabled", true}}},
        {"cameraSoundsEnabled", false, true, [this] { return photo(300ms); }},
        {"cameraAnimationsEnabled", false, true, [this] { return photo(300ms); }},
        {"cameraPhotoQuality", 1, 3, [this] { return photoFile(); }},
        {"photoAlbumMaxPhotos", -1, 2, [this] { return photosKept(); }},
        {"photoAlbumPenColor", "#e8412c", "#4fa3ff", [this] { return penStroke(); }},
        {"photoAlbumPenSize", 2, 8, [this] { return penStroke(); }},
        {"photoAlbumOpenViaScrollEnabled", false, true, [this] { return wheelOverStage(); }},
        {"hintsHideCompletedSteps", false, true, [this] { return hintList(); }},
        {"graphicsClearTextureCacheOnStartup", false, true, [this] { return textureCache(); }},
        {"debugMenuEnabled", false, true, scene},
        {"debugTrailerModeEnabled", false, true, scene},
        {"inventoryStayOpenOnValidUse", false, true, [this] { return afterRightUse(); }},
        // Last, as they leave the lobby and come back.
        {"stageTransitionsEnabled", true, false, [this] { return transitionTicks(); }},
        {"stageTransitionTime", 200, 900, [this] { return transitionTicks(); }},
        {"autosaveOnSceneChange", true, false, sceneChange, {{"autosaveEnabled", true}}},
    };
    expectEach(effects);
}

TEST_F(ConsoleSettingEffects, EachRowChangesWhatThePlayerSeesOrHears) {
    const auto travel = [this](const char* stick) {
        return [this, stick] { return stickTravel(stick); };
    };
    const Effect effects[]{
        {"inputInvertX", false, true, travel("left")},
        {"inputInvertY", false, true, travel("left")},
        {"inputPrimaryJoystickSensitivity", 10, 30, travel("left")},
        {"inputSecondaryJoystickSensitivity", 10, 30, travel("right")},
        {"displayOverscanCorrection", 0, 0.05, [this] { return picture(); }},
    };
    expectEach(effects);
}

} // namespace
} // namespace adventure::menu
