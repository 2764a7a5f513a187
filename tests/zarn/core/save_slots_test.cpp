/*
 * Tests how the state of a slot goes to disk and comes back: by saving, loading, restarting,
 * resetting, and exporting and importing. Most tests change a flag through zarn, send the game
 * through one of these, and read the flag, the files or the texts on screen afterwards.
 * Pondrel::files().shouldFail stands between the game and the disk, and makes chosen write steps
 * fail. The longest test keeps a copy of the files after each failure and later starts a new game
 * on each copy.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/driver/test_game.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/core/exported_game.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace adventure {
namespace {

constexpr Flag<int> progress{"progress"};

class SaveSlotsTest : public ::testing::Test {
protected:
    bool isInDocuments(const std::string& name) const {
        return exists(game.documents.path() / name);
    }

    static bool isOnScreen(std::string_view words) {
        return std::ranges::any_of(display().visibleTexts(), [&](const auto& text) {
            return text->text().starts_with(words);
        });
    }

    test::TestGame game;
};

TEST_F(SaveSlotsTest, KeepsEachSlotApartAndResumesTheLastAfterQuitting) {
    zarn->flags().set(progress, 1);
    // Slot 3 has not been played, so progress reads as 0 there although slot 1 holds 1.
    zarn->load(3);
    EXPECT_FALSE(zarn->flags().get(progress));
    zarn->flags().set(progress, 3);

    // Nothing is saved by hand here: the test counts on the game writing slot 3 as it quits, and
    // on the slot number being kept too.
    game.restart();
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 3);
    EXPECT_EQ(zarn->flags().get(progress), 3);
    // The second argument reads slot 1 while slot 3 stays the current one.
    EXPECT_EQ(zarn->flags().get(progress, 1), 1);
}

TEST_F(SaveSlotsTest, TakesAnImpossibleSlotNumberAsTheFirst) {
    // Below the first slot, past the last, negative, not a number, and too large for an integer.
    for (const char* stored : {"0", "10", "-2", "three", "99999999999999999999"}) {
        game.documents.write("currentSlot.dat", stored);
        game.restart();
        EXPECT_EQ(zarn->getCurrentSlotIndex(), 1) << stored;
    }
}

TEST_F(SaveSlotsTest, TellsThePlayerWhetherTheSaveWorked) {
    EXPECT_TRUE(zarn->save());
    EXPECT_TRUE(isOnScreen("Saving game..."));

    Pondrel::files().shouldFail = [](const auto&, auto) { return true; };
    EXPECT_FALSE(zarn->save());
    EXPECT_FALSE(isOnScreen("Saving game..."));
    EXPECT_TRUE(isOnScreen("The game could not be saved"));
}

TEST_F(SaveSlotsTest, ASaveThatCannotBeReadIsKeptAndThePlayerIsTold) {
    zarn->flags().set(progress, 1);
    ASSERT_TRUE(zarn->save());
    EXPECT_FALSE(isOnScreen("A save could not be read"));
    // Damaged while the game was not running: the save as it quits does not reach the disk.
    Pondrel::files().shouldFail = [](const auto&, auto) { return true; };
    game.documents.write("slot1.pondrelData", "%% not a save");
    game.restart();

    EXPECT_FALSE(zarn->flags().get(progress));
    EXPECT_TRUE(isOnScreen("A save could not be read"));
    // The unreadable text is moved aside under a new name, so the next save of slot 1 cannot write
    // over it.
    EXPECT_EQ(game.documents.read("slot1.pondrelData.damaged"), "%% not a save");
    game.wait(10s);
    EXPECT_FALSE(isOnScreen("A save could not be read"));
    // The failing hook is not lifted by hand, so this save also counts on the restart having
    // dropped it.
    ASSERT_TRUE(zarn->save());
    EXPECT_TRUE(isOnScreen("Saving game..."));
}

TEST_F(SaveSlotsTest, AutosavesOnceTheIntervalHasPassed) {
    Pondrel::settings().set("autosaveEnabled", true);
    // The frequency is in minutes: nothing is saved after 58 seconds, and 3 more make 61, past the
    // interval. The save just below starts the count.
    Pondrel::settings().set("autosaveFrequency", 1);
    zarn->save();
    const auto savedAt = zarn->flags().get(Flags::lastSave);

    game.wait(58s);
    EXPECT_EQ(zarn->flags().get(Flags::lastSave), savedAt);
    game.wait(3s);
    EXPECT_GT(zarn->flags().get(Flags::lastSave), savedAt);
}

TEST_F(SaveSlotsTest, ResetDeletesOnlyTheSlotsOwnThumbnail) {
    // A name must fit as a whole: the slot's own number, something after the dash, and .jpg at the
    // very end. Another slot's picture, an empty middle, a further ending and a save file all
    // stay.
    const std::pair<const char*, bool> cases[]{{"slot1-17.jpg", false},
                                               {"slot2-17.jpg", true},
                                               {"slot1-.jpg", true},
                                               {"slot1-17.jpg.old", true},
                                               {"slot2.pondrelData", true}};
    for (const auto& [name, survives] : cases) {
        game.documents.write(name, "contents");
        // The flag is plain text and can name any file, so reset has to check the name before it
        // deletes. It is set again in each round because the reset before it started the slot
        // afresh.
        zarn->flags().set(slotImageFlag, name);
        zarn->reset();
        EXPECT_EQ(isInDocuments(name), survives) << name;
    }
}

TEST_F(SaveSlotsTest, ImportsAnExportIntoAnotherSlot) {
    zarn->flags().set(progress, 7);
    zarn->flags().set(coreFlags::playTime, 1234);
    const auto exported = ExportedGame::fromPayload(zarn->exportGame().toPayload());
    // The import goes into the slot that is current, not the one the export came from. The restart
    // further down shows that it also reached the disk.
    zarn->load(2);

    ASSERT_TRUE(exported && zarn->importGame(*exported));
    game.restart();
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 2);
    EXPECT_EQ(zarn->flags().get(progress), 7);
    EXPECT_EQ(zarn->flags().get(coreFlags::playTime), 1234);
}

TEST_F(SaveSlotsTest, RefusedImportChangesNothing) {
    // Exported before progress becomes 7, so an import that got even partly through would put
    // progress back to 0 and be seen.
    const ExportedGame sound = zarn->exportGame();
    zarn->flags().set(progress, 7);
    zarn->save();
    const std::string saved = game.documents.read("slot1.pondrelData");

    // One part is broken at a time while the other two stay sound, so all parts have to be checked
    // before the first is taken over.
    for (const auto part :
         {&ExportedGame::flags, &ExportedGame::inventory, &ExportedGame::settings}) {
        ExportedGame broken = sound;
        broken.*part = "rubbish";
        EXPECT_FALSE(zarn->importGame(broken));
        EXPECT_EQ(zarn->flags().get(progress), 7);
        EXPECT_EQ(game.documents.read("slot1.pondrelData"), saved);
    }
}

TEST(SaveSlotFilesTest, ASaveCutShortAtAnyStepOfAnyFileLoadsWholeAsTheOldOrTheNew) {
    using engine::WriteStep;
    struct Case {
        std::string file;
        WriteStep step;
        /// What was saved before it, and what it was to save.
        int old = 0;
        std::unique_ptr<test::ScratchFolder> snapshot{};
    };
    std::vector<Case> cases;
    for (const char* file : {"slot1.journal", "slot1.pondrelData", "slot1.pondrelInventory"}) {
        for (const auto step :
             {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
            cases.push_back({file, step});
        }
    }
    // Progress is set to the number of saves and one lever is picked up for each, so the two agree
    // after a whole save. Flags from one save beside an inventory from another would give
    // different numbers.
    const auto playOn = [](int saves) {
        zarn->flags().set(progress, saves);
        Pondrel::inventory().getInventory("slot1").pickupItem("lever");
    };

    // Each case breaks one step of one file of a save, and keeps the files as a power cut would.
    const test::ScratchFolder documents;
    std::optional<test::TestGame> game(test::GameOptions{.documents = documents.path()});
    int saves = 0;
    for (Case& broken : cases) {
        // A sound save comes first, so what the disk holds before the broken one is known. With
        // two saves to a case, the first case has 1 as its old state and the second has 3.
        playOn(++saves);
        ASSERT_TRUE(zarn->save());
        broken.old = saves;
        // The hook refers to this round's case and has to be taken off before the next round's
        // sound save.
        Pondrel::files().shouldFail = [&](const engine::FilePath& path, WriteStep step) {
            return path.name == broken.file && step == broken.step;
        };
        playOn(++saves);
        // Once the journal is written, the save is made.
        EXPECT_EQ(zarn->save(), broken.file != "slot1.journal") << broken.file;
        Pondrel::files().shouldFail = nullptr;
        // Copied before another save can mend the files that the failure left behind.
        broken.snapshot = std::make_unique<test::ScratchFolder>();
        std::filesystem::copy(documents.path(), broken.snapshot->path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    game.reset();

    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.file + " at step " + std::to_string(static_cast<int>(broken.step)));
        game.emplace(test::GameOptions{.documents = broken.snapshot->path()});
        // A save that fails in its journal leaves the old state; one that fails later is finished
        // from the journal on loading. The fifth case, the first for slot1.pondrelData, has 9 as
        // its old state and must load as 10.
        const int expected = broken.old + (broken.file == "slot1.journal" ? 0 : 1);
        EXPECT_EQ(zarn->flags().get(progress), expected);
        EXPECT_EQ(Pondrel::inventory().getInventory("slot1").countItem("lever"), expected);
        game.reset();
    }
}

// Each object that keeps some of the slot to itself, and what it shows of it.
struct SlotReader {
    const char* name;
    std::function<void()> playInExportedSlot;
    std::function<std::string()> view;
};

const SlotReader slotReaders[]{
    {"locations",
     [] { zarn->flags().setJson(FlagKey{.name = "locations-unlockedLocations"}, {"area0"}); },
     [] { return std::to_string(zarn->locations().countAvailable()); }},
    {"camera",
     [] {
         const std::string stage = FlagKey{.stage = "area0"}.scope();
         zarn->flags().setJson(FlagKey{.name = "camera-photographedStages"}, {{stage, true}});
     },
     [] { return std::to_string(zarn->camera().hasStageBeenPhotographed("area0")); }},
    {"inventory", [] { zarn->inventory().pickupItem("lever"); },
     [] { return std::to_string(zarn->inventory().isItemCurrentlyHeld("lever")); }},
};

TEST_F(SaveSlotsTest, AGoodImportIsShownByEveryObjectAndLeavesTheMenuOpen) {
    std::map<std::string, std::string> exportedViews;
    for (const SlotReader& reader : slotReaders) reader.playInExportedSlot();
    ASSERT_TRUE(zarn->save());
    // Loading the slot again makes the objects read the save, as the flags above were set behind
    // the backs of locations and camera.
    zarn->load(1);
    for (const SlotReader& reader : slotReaders) exportedViews[reader.name] = reader.view();
    const ExportedGame exported = zarn->exportGame();

    zarn->load(2);
    // A new game from the menu, which is to close a moment later; the import comes first.
    ASSERT_TRUE(zarn->frontend().isOpen());
    zarn->reset();
    for (const SlotReader& reader : slotReaders) {
        // The views must differ before the import, or the match after it would prove nothing.
        EXPECT_NE(reader.view(), exportedViews[reader.name]) << reader.name;
    }
    ASSERT_TRUE(zarn->importGame(exported));
    // A few frames, in which a closing of the menu still pending from the reset would take place.
    game.tick(3);
    EXPECT_TRUE(zarn->frontend().isOpen());
    for (const SlotReader& reader : slotReaders) {
        EXPECT_EQ(reader.view(), exportedViews[reader.name]) << reader.name;
    }
}

} // namespace
} // namespace adventure
