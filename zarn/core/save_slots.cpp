/*
 * Moves the game between memory and the files of the slot in play. Flags and inventory are written
 * as one set, and after a load or an import the other framework objects are told to read the slot
 * anew. Nothing is saved until the first load sets _current. Resetting and importing share wipe(),
 * then save, so the files match what is in memory.
 */
#include "zarn/core/save_slots.h"

#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/build.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core_flags.h"
#include "zarn/core/exported_game.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/save_set.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/theatre/theatre.h"

#include <charconv>
#include <set>

namespace adventure {
namespace {

using Kind = ZarnEvent::Kind;

constexpr auto base64 = Pondrel::Settings::Encoding::Base64;
constexpr double defaultAutosaveMinutes = 10;
const engine::FilePath currentSlotFile{"currentSlot.dat", engine::Root::Documents};

/// The files of saves that could not be read, which are kept under names of their own.
std::set<std::string> damagedFiles() {
    auto names = Pondrel::files().list({"", engine::Root::Documents});
    std::erase_if(
        names, [](const std::string& name) { return name.find(".damaged") == std::string::npos; });
    // A set, so that load() can compare two listings whatever order the files came in.
    return {names.begin(), names.end()};
}

// With a slotCount of 3, for example, 0 and 4 both become slot 1.
int validSlot(int slot) {
    return slot >= 1 && slot <= Core::slotCount ? slot : 1;
}

} // namespace

SaveSlots::SaveSlots() {
    platform().systemEvent().listen(_owner, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::Suspend || event == engine::SystemEvent::Exit) save();
    });
}

// A missing file or text that isn't a number leaves slot at 1, since from_chars doesn't touch its
// result when it fails.
int SaveSlots::lastUsed() {
    const std::string text = Pondrel::files().read(currentSlotFile).value_or("");
    int slot = 1;
    std::from_chars(text.data(), text.data() + text.size(), slot);
    return validSlot(slot);
}

bool SaveSlots::save() {
    if (!_current) return false;
    zarn->dispatch({Kind::SaveBegan});
    // The flags say which items have been used, so the two files must never tell of different
    // moments of the game.
    Pondrel::SaveSet files(Slot(current()).name);
    // Stops at the first failure, so files.write() isn't reached unless both parts were added.
    const bool isSaved =
        zarn->flags().save(files) && zarn->inventory().save(files) && files.write();
    isSaved ? _label.showSaving() : _label.showFailure();
    // Set after a failure too, so autosave() waits a whole interval before it tries again.
    _lastSaveTime = platform().clock().unixTime();
    zarn->dispatch({Kind::SaveEnded});
    return isSaved;
}

void SaveSlots::load(int slot, bool openMenu) {
    zarn->dispatch({Kind::LoadBegan});
    // A new game's delayed closing of the menu must not act on the slot loaded now.
    _newGameTimer.cancelAll();
    zarn->theatre().destroyCurrentStage();
    // Saves the slot being left, so it must come before _current changes. On the first load there
    // is none, and save() does nothing.
    save();

    _current = validSlot(slot);
    // Listed before loading, so that a name which appears during the load shows that this slot's
    // save was set aside.
    const auto damagedBefore = damagedFiles();
    Pondrel::SaveSet::finish(Slot(*_current).name);
    zarn->flags().load(*_current);
    tellObjectsOfSlot();
    // The player would otherwise find an empty slot and think the game lost.
    if (damagedFiles() != damagedBefore) _label.showUnreadable();

    zarn->frontend().close(/*keepStageHidden=*/true);
    zarn->frontend().toggle(openMenu);
    if (openMenu) zarn->frontend().showScreen("loadGame");

    if (!Pondrel::files().write(currentSlotFile, std::to_string(*_current))) _label.showFailure();
    zarn->dispatch({Kind::LoadEnded});
}

void SaveSlots::tellObjectsOfSlot() {
    const std::string name = Slot(current()).name;
    // Taken from the flags, which must therefore be loaded or imported before this is called.
    _playTime = zarn->flags().get(coreFlags::playTime).value_or(0);
    zarn->camera().onLoad(name);
    zarn->theatre().onLoad();
    zarn->inventory().onLoad(name);
    zarn->locations().onLoad();
    zarn->flyers().reset();
    zarn->hints().reset();
    zarn->notifications().onLoad();
}

void SaveSlots::reset(Core::ResetOptions options) {
    wipe(options);
    save();
    if (zarn->theatre().firstStageBeforeFirstChapter() && zarn->frontend().isOpen()) {
        // The menu may close during the delay, so the callback asks again whether it is open
        // before toggling it.
        platform().timers().performWithDelay(_newGameTimer, 1ms, [] {
            if (zarn->frontend().isOpen()) zarn->frontend().toggle(/*noThumbnail=*/true);
            zarn->flags().set(coreFlags::frontendClosed, true);
        });
    }
    zarn->dispatch({Kind::GameReset});
}

void SaveSlots::wipe(Core::ResetOptions options) {
    // Read before the flags are reset and put back below, so a wiped game keeps the version it
    // began with.
    const std::string version = zarn->originalVersion().value_or(zarn->build().versionNumber());
    _newGameTimer.cancelAll();
    if (options.resetSettings) Pondrel::settings().reset();
    // slotImage() finds the file through a flag, so this has to precede the reset of the flags.
    if (const auto thumbnail = slotImage(current())) Pondrel::files().remove(*thumbnail);
    _playTime = 0;

    zarn->flags().reset();
    zarn->inventory().reset();
    zarn->locations().reset();
    zarn->flyers().reset();
    zarn->messages().reset();
    zarn->theatre().reset();
    zarn->hud().reset();
    if (!options.keepPhotos) {
        zarn->camera().reset();
        zarn->photoAlbum().reset();
    }
    zarn->notifications().reset();
    zarn->hints().reset();

    zarn->flags().set(coreFlags::originalVersion, version);
    for (const auto& flag :
         {coreFlags::frontendClosed, coreFlags::playGamePressed, coreFlags::gameStarted}) {
        zarn->flags().set(flag, false);
    }
}

ExportedGame SaveSlots::exportGame() const {
    return {zarn->flags().exportFlags().value_or(""), zarn->inventory().exportItems(),
            Pondrel::settings().exportAll(base64)};
}

bool SaveSlots::importGame(const ExportedGame& game) {
    auto& settings = Pondrel::settings();
    // All three parts are checked before wipe(), so an unusable import leaves the game in play as
    // it was.
    const bool isSound = zarn->flags().canImport(game.flags) &&
                         zarn->inventory().canImport(game.inventory) &&
                         settings.canImport(game.settings, base64);
    if (!isSound) return false;

    // Settings aren't reset here because importAll() brings its own.
    wipe({.resetSettings = false, .keepPhotos = true});
    zarn->dispatch({Kind::GameReset});
    const bool isImported = zarn->flags().importFlags(game.flags) &&
                            zarn->inventory().importItems(game.inventory) &&
                            settings.importAll(game.settings, base64);

    // The objects read the slot from its files, so those must be up to date first.
    const bool isSaved = save();
    settings.save();
    tellObjectsOfSlot();
    zarn->audio().applySettings();
    zarn->refreshModeFilter();
    zarn->input().enable();
    return isImported && isSaved;
}

// Counts frames, not seconds, and stands still while the menu is open or before a slot is loaded.
void SaveSlots::countFrameOfPlay() {
    if (!_current || zarn->frontend().isOpen()) return;
    zarn->flags().set(coreFlags::playTime, ++_playTime, {.silent = true});
}

// Does nothing until a first save has set the time to count from. With the default of 10 minutes,
// a save at second 1000 makes the next one due at 1600; a frequency of zero or less also means the
// default.
void SaveSlots::autosave() {
    const auto& settings = Pondrel::settings();
    if (!_lastSaveTime || !settings.isOn("autosaveEnabled")) return;
    const double configured = settings.number("autosaveFrequency");
    const std::chrono::duration<double, std::ratio<60>> interval(
        configured > 0 ? configured : defaultAutosaveMinutes);
    if (std::chrono::seconds(platform().clock().unixTime() - *_lastSaveTime) >= interval) save();
}

} // namespace adventure
