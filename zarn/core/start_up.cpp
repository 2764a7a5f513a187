/*
 * Brings up the libraries in the order they depend on each other, sets the platform's input and
 * system bars, and registers the terminal's commands. Unfinished file writes are settled first,
 * before any service reads the player's files. The import and export commands work through the
 * cloud: their callbacks run with its answer, and a successful import then moves the theatre to
 * the saved stage.
 */
#include "zarn/core/start_up.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/system/system.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/core/exported_game.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/libs/cloud/cloud.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/data/data.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/error/error.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/inventory/inventory.h"
#include "zarn/libs/promo/promo.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/steam/steam.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/time/time.h"
#include "zarn/libs/utilities/save_set.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/libs/web/endpoints.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure::startUp {
namespace {

using Pondrel::terminal;

constexpr int backgroundChannels = 10;
/// From this Android API level on, the hidden status bar takes no height.
constexpr int minimumApiLevel = 27;

// Reads the settings, so they must be initialised before this. Without configured times, the
// cursor idles after 3 seconds and fades out over 250 ms.
void initCursor() {
    const auto& settings = Pondrel::settings();
    Pondrel::cursor().init({
        .highlightColour = Pondrel::Colour::hexToRGB(settings.text("cursorHighlightColour")),
        .hideWhenIdle = settings.isOn("cursorHideWhenIdle"),
        .idleTime = settings.duration("cursorIdleTime", 3000ms),
        .idleFadeOutTime = settings.duration("cursorIdleFadeOutTime", 250ms),
    });
}

/// The console has no fonts of its own, so the game's configuration names one for both.
void chooseConsoleFont() {
    const auto font = engine::json::get<std::string>(readConfig("game"), "consoleSystemFont");
    // Without a configured name, the fonts stay as they are.
    if (!font) return;
    display().setSystemFont(*font);
    Pondrel::fonts().setNativeFonts(*font, *font);
}

void resetGame() {
    // Hidden at once, so the terminal doesn't cover the first stage as it loads.
    terminal().hide(/*instant=*/true);
    zarn->reset();
    zarn->theatre().loadFirstStage();
}

/// Play resumes where the imported game was, or at the first stage when that is no stage.
void enterImportedStage() {
    Theatre& theatre = zarn->theatre();
    // With no stage behind it, the menu enters the saved one as it closes.
    if (zarn->frontend().isOpen()) zarn->frontend().toggle();
    auto name = zarn->flags().get(Theatre::currentStageFlag);
    // The flag comes from the imported game and may name a stage that this build has no file for,
    // so it is checked before use.
    if (!name || !theatre.stageFileExists(theatre.getStagePath(*name))) {
        name = theatre.getFirstStage();
    }
    const Stage* current = theatre.getCurrentStage();
    // Closing the menu may already have entered the stage, and it isn't entered a second time.
    if (!name || (current && current->getPath() == theatre.getStagePath(*name))) return;
    theatre.changeStage(*name);
}

void importGame(const Owner& owner, const std::string& code) {
    // Codes are looked up in upper case, so "ab12" finds "AB12"; the messages repeat what the
    // player typed.
    const std::string id = Pondrel::Utilities::toUpper(code);
    Pondrel::cloud().download(owner, id, [code](const Json& record) {
        const auto game = ExportedGame::fromPayload(record);
        // A record that isn't a game and a game that fails to import end alike, with the current
        // stage kept.
        if (!game || !zarn->importGame(*game)) return terminal().print("Import failed:", code);
        terminal().print("Game Imported:", code);
        enterImportedStage();
    });
}

void exportGame(const Owner& owner) {
    Pondrel::cloud().upload(owner, zarn->exportGame().toPayload(), [](const auto& id) {
        // The id is what a player later gives to importGame, and it is empty when the upload
        // failed.
        id ? terminal().print("Game Exported:", *id) : terminal().print("Export failed.");
    });
}

} // namespace

void initFirstServices() {
    // Before anything reads the player's files, what a run that was stopped part-way was writing.
    Pondrel::files().removeUnfinishedWrites();
    // Completes saves that were interrupted, after the leftovers of single writes have been
    // removed.
    Pondrel::SaveSet::finishAll();
    Pondrel::time().init();
    Pondrel::data().init({.logging = false});
}

void initOtherServices(const std::function<Json()>& errorContext) {
    const auto endpoints = Pondrel::Endpoints::read();
    const auto& device = Pondrel::device();

    // Comes before the other services here, so errors raised while they start can already be
    // reported. The context function is copied into the callback, which can run long after this
    // call has returned.
    Pondrel::error().init({.apiUrl = endpoints.error,
                           .onError = [errorContext](const auto&) { return errorContext(); },
                           .disableFileWriting = device.isConsole()});
    Pondrel::colour().init();
    Pondrel::settings().init();
    // Must follow settings().init(), since it takes the cursor's look and timing from there.
    initCursor();
    Pondrel::audio().init({.channelCounts = {.background = backgroundChannels}});
    Pondrel::input().init();
    Pondrel::inventory().init();
    Pondrel::random().init();
    terminal().init();
    if (device.isConsole()) chooseConsoleFont();
    Pondrel::steam().init({.appId = platform().system().application().steamAppId});
    // The commands can be registered on any device, but the terminal stays enabled only in the
    // simulator.
    if (!device.isSimulator()) terminal().disable();
    Pondrel::cloud().init({.apiUrl = {.upload = endpoints.upload, .download = endpoints.download}});
    Pondrel::promo().init({.disabled = true, .id = endpoints.promoId, .url = endpoints.promo});
    Pondrel::input().shouldBackButtonBeCaught(true);
}

void configurePlatform() {
    platform().input().setMultitouch(true);
    const auto& device = Pondrel::device();
    // Empty where the device has no API level. Level 26 or none gives false below, and 27 gives
    // true.
    const auto apiLevel = device.getAPILevel();
    platform().system().userInterface = {.isStatusBarHidden = true,
                                         .isImmersiveSticky = device.isAndroid(),
                                         .isHomeIndicatorAutoHidden = device.isIOS(),
                                         .areEdgeGesturesDeferred = device.isIOS(),
                                         .isTopStatusBarHeightZero =
                                             apiLevel && *apiLevel >= minimumApiLevel};
}

// The import and export commands keep a reference to owner, so it must outlive them.
void registerConsoleCommands(const Owner& owner) {
    const auto add = [&](const std::string& name, std::string help,
                         Pondrel::Terminal::Callback run) {
        terminal().registerCommand(owner, name, std::move(run), std::move(help));
    };
    add("takeScreenshot", "Take a screenshot.", [](const auto&) { zarn->takeScreenshot(); });
    add("resetGame", "Reset the game.", [](const auto&) { resetGame(); });
    // The first argument is the code of the game to fetch.
    add("importGame", "Import a game.",
        [&owner](const auto& arguments) { importGame(owner, arguments.text(0)); });
    add("exportGame", "Export a game.", [&owner](const auto&) { exportGame(owner); });
}

} // namespace adventure::startUp
