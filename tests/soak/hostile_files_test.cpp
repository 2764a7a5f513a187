/*
 * Feeds the game damaged or malicious saves, settings, imports and puzzle lists, and checks that
 * it keeps running, logs no errors and leaves a sentinel file outside its folders alone. `Mangler`
 * makes the damage from a seed, so a shard can be repeated. The fixture lays the files out in
 * scratch folders, and `playOn` starts a fresh game on them and walks through loading, saving and
 * resetting. The import test instead keeps one game running and compares its save before and after
 * each refusal.
 */
#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/engine.h"
#include "tests/driver/test_game.h"
#include "tests/soak/soak.h"
#include "zarn/core/core.h"
#include "zarn/core/exported_game.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/theatre/theatre.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace test {
namespace {

namespace fs = std::filesystem;
using adventure::zarn;

/// A file that the game must never touch, and the way a hostile file would name it.
struct Outside {
    ScratchFolder folder;
    fs::path sentinel = folder.path() / "sentinel";

    Outside() { folder.write("sentinel", "untouched"); }
    std::string relativeTo(const fs::path& documents) const {
        return fs::relative(sentinel, documents).string();
    }
    // Counts the folder's entries as well as reading the sentinel, so a new file written beside it
    // is noticed too.
    bool isUntouched() const {
        return folder.read("sentinel") == "untouched" &&
               std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()) == 1;
    }
};

/// Damages a text as a failing disk, a cut-off copy or a meddling player would.
class Mangler {
public:
    explicit Mangler(std::uint32_t seed) : _random(seed) {}

    // Picks one of seven kinds of damage. Some can leave the text as it was, such as a cut at its
    // full length or two flips of the same bit, so callers must not assume that the result is
    // invalid.
    std::string operator()(std::string text) {
        switch (pick(7)) {
        case 0: return text.substr(0, pick(text.size() + 1));
        case 1:
            // Flips one to eight single bits. The check for empty text keeps `pick` from being
            // called with zero.
            for (int flips = 1 + pick(8); flips > 0 && !text.empty(); --flips) {
                text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
            }
            return text;
        case 2: return text.insert(pick(text.size() + 1), noise());
        case 3: return noise();
        case 4: {
            // Damages what lies inside the base64 and encodes it again, so that the outer layer
            // still decodes and the fault reaches the parser behind it. Text that does not decode
            // is damaged as it stands. The call may land here again and nest the encoding.
            const auto decoded = engine::decodeBase64(text);
            return engine::encodeBase64((*this)(decoded.value_or(text)));
        }
        case 5: return text + text;
        default: {
            // One character repeated: a long run of `[` or `{` asks a parser for extreme nesting,
            // and one time in three the run is five million long.
            constexpr std::string_view filling = "[{\"9,:\\";
            return std::string(pick(3) == 0 ? 5'000'000 : 300, filling[pick(filling.size())]);
        }
        }
    }

private:
    // Gives an index from 0 to `count - 1`. The count must not be zero, since the unsigned
    // subtraction would wrap to the largest value.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }
    std::string noise() {
        // Pieces that mean something to a parser: brackets and separators, a number too large for
        // a double, an escaped null character, path parts and bytes that are not valid UTF-8.
        static const char* pieces[] = {"{", "}",        "[",     "]",  "\"",      ":",
                                       ",", "null",     "1e999", "-1", "\\u0000", "..",
                                       "/", "\xff\xfe", "true",  "\n", "=",       "%"};
        std::string made;
        for (int count = 1 + static_cast<int>(pick(40)); count > 0; --count) {
            made += pieces[pick(std::size(pieces))];
        }
        return made;
    }

    std::mt19937 _random;
};

/// Starts the game on the documents, plays a little of every road that reads them, and checks
/// that nothing broke and that nothing outside the game's folders changed.
void playOn(const fs::path& documents, const fs::path& temporary, const Outside& outside,
            bool showsSplash = false) {
    TestGame game({.showsSplash = showsSplash,
                   .documents = documents,
                   .adjust = [&](engine::Environment& environment) {
                       environment.directories.temporary = temporary;
                   }});
    if (showsSplash) {
        // A tap on the logo opens whatever puzzle the list gives; left alone, it fails in time.
        game.play("wait 800\nclick 640 360");
        ASSERT_TRUE(game.waitUntil([] { return !zarn->isSplashActive(); }, 120s));
    }
    ASSERT_NO_THROW(game.play("key escape\nwait 500\nkey escape\nwait 500\nsettle"));
    ASSERT_NO_THROW(game.play("save"));
    zarn->reset();
    ASSERT_NO_THROW(game.play("wait 500\nsettle"));
    EXPECT_EQ(game.engine().diagnostics().errorCount(), 0);
    EXPECT_TRUE(outside.isUntouched());
}

class HostileFiles : public ::testing::TestWithParam<int> {
protected:
    /// The player's files of a game that has been played a little.
    std::map<std::string, std::string> playedFiles() {
        TestGame game({.documents = documents.path()});
        game.play("click text:\"No\"\ngoto area0\ngive lever\nsave");
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(documents.path())) {
            const std::string name = entry.path().filename();
            if (entry.is_regular_file()) files[name] = documents.read(name);
        }
        return files;
    }

    // Empties the folder first, so that a copy kept in an earlier turn cannot pass for one kept in
    // this turn.
    void lay(const std::map<std::string, std::string>& files) {
        fs::remove_all(documents.path());
        fs::create_directories(documents.path());
        for (const auto& [name, contents] : files) documents.write(name, contents);
    }

    ScratchFolder documents;
    ScratchFolder temporary;
    Outside outside;
    /// In each shard; the full form has more shards.
    const int cases = 5;
    /// Each shard damages the files in its own ways.
    const std::uint32_t seed = static_cast<std::uint32_t>(GetParam()) * 4 + 1;
};

TEST_P(HostileFiles, DamagedSavesAndSettingsAreRefusedAndKeptAndTouchNothingElse) {
    const auto played = playedFiles();
    ASSERT_TRUE(played.contains("slot1.pondrelData"));
    // Seeds are four apart from shard to shard and the tests add 0, 1 or 2, so no two streams
    // share a seed: shard 0 uses 1, 2 and 3, shard 1 uses 5, 6 and 7.
    Mangler mangle(seed);
    for (int turn = 0; turn < cases; ++turn) {
        for (const char* name :
             {"slot1.pondrelData", "slot1.pondrelInventory", "settings.ini", "currentSlot.dat"}) {
            if (!played.contains(name)) continue;
            // A fresh copy each time, so just one file is damaged and damage does not pile up.
            auto files = played;
            files[name] = mangle(files[name]);
            lay(files);
            SCOPED_TRACE(testing::Message() << name << " in turn " << turn);
            // A failed ASSERT inside `playOn` returns from that function alone; this wrapper ends
            // the test as well.
            ASSERT_NO_FATAL_FAILURE(playOn(documents.path(), temporary.path(), outside));
            // What could not be read is kept for the player, under another name.
            bool isKept = false;
            for (const auto& entry : fs::directory_iterator(documents.path())) {
                const std::string found = entry.path().filename();
                // The prefix also matches the original name, so a damaged file left in place
                // counts as kept.
                isKept |= found.starts_with(name) && documents.read(found) == files[name];
            }
            // Binding for the flags' file alone. A file with contents is enough there, because the
            // damage may have been harmless and the game may since have saved over it.
            EXPECT_TRUE(isKept || std::string_view(name) != "slot1.pondrelData" ||
                        !documents.read("slot1.pondrelData").empty());
        }
    }
}

TEST_P(HostileFiles, ASaveThatNamesFilesOutsideCannotReachThem) {
    if (GetParam() != 0) GTEST_SKIP() << "the same in every shard";
    const std::string outsideName = outside.relativeTo(documents.path());
    // Three ways out of the folder: a relative path to the sentinel, its absolute path, and a
    // climb to a system file.
    for (const std::string& name :
         {outsideName, outside.sentinel.string(), std::string("../../../../../etc/passwd")}) {
        {
            // The inner scope closes this game before `playOn` starts another on the same
            // documents. The game writes the save itself, so the file is well formed and only the
            // names in it are hostile.
            TestGame game({.documents = documents.path()});
            zarn->flags().set(adventure::slotImageFlag, name);
            zarn->flags().set(adventure::Theatre::currentStageFlag, name);
            ASSERT_TRUE(zarn->save());
        }
        ASSERT_NO_FATAL_FAILURE(playOn(documents.path(), temporary.path(), outside));
    }
}

TEST_P(HostileFiles, ImportedGamesThatAreDamagedAreRefusedWhole) {
    TestGame game({.documents = documents.path()});
    game.play("click text:\"No\"\ngoto area0\ngive lever\nsave");
    const adventure::ExportedGame sound = zarn->exportGame();
    std::string saved = documents.read("slot1.pondrelData");
    Mangler mangle(seed + 1);
    int refused = 0;
    for (int turn = 0; turn < cases * 4; ++turn) {
        adventure::ExportedGame damaged = sound;
        for (auto part : {&adventure::ExportedGame::flags, &adventure::ExportedGame::inventory,
                          &adventure::ExportedGame::settings}) {
            // Every fourth turn damages all three parts. Otherwise the remainder by 3 decides:
            // turn 0 damages the flags, turn 1 the inventory and settings, and turn 2 nothing,
            // while turn 3 damages everything.
            if (turn % 4 == 3 || (turn % 3 == (part == &adventure::ExportedGame::flags ? 0 : 1))) {
                damaged.*part = mangle(damaged.*part);
            }
        }
        // Packing and unpacking must succeed even with damaged parts, which leaves the refusal to
        // `importGame`.
        const auto record = adventure::ExportedGame::fromPayload(damaged.toPayload());
        ASSERT_TRUE(record);
        if (zarn->importGame(*record)) {
            // An accepted import may change the save, so later refusals are measured against the
            // new contents.
            saved = documents.read("slot1.pondrelData");
            continue;
        }
        ++refused;
        EXPECT_EQ(documents.read("slot1.pondrelData"), saved)
            << "a refused import changed the save";
    }
    // Without this the test would pass even if no import had been refused.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(game.engine().diagnostics().errorCount(), 0);
    EXPECT_TRUE(outside.isUntouched());
}

TEST_P(HostileFiles, TheSplashTakesADamagedPuzzleListOrProgressInItsStride) {
    std::ifstream file(sourceFolder() / "zarn/libs/kelpo/data/puzzles.json");
    const std::string list{std::istreambuf_iterator<char>(file), {}};
    Mangler mangle(seed + 2);
    for (int turn = 0; turn < cases; ++turn) {
        SCOPED_TRACE(turn);
        fs::remove_all(temporary.path());
        fs::create_directories(temporary.path());
        temporary.write("puzzles.json", mangle(list));
        // Odd turns damage the progress as well as the list; even turns damage the list alone.
        lay({{"kelpo.dat", turn % 2 ? mangle("2") : "1"}});
        ASSERT_NO_FATAL_FAILURE(playOn(documents.path(), temporary.path(), outside, true));
    }
}

// The range leaves out its end, so a count of 1 runs shard 0, the one shard in which the
// outside-names test is not skipped.
INSTANTIATE_TEST_SUITE_P(Shards, HostileFiles, ::testing::Range(0, shortOrLong(1, 40)));

} // namespace
} // namespace test
