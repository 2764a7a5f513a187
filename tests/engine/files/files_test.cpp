/*
 * Checks the file layer against a scratch folder on the real disk. Paths are names within a root:
 * resources are layered and read-only, while documents and temporary files can be changed. The
 * tests cover names that try to leave their root, writes that fail part of the way, the clearing
 * of their remains, and the revisions that tell when a file has changed.
 */
#include "engine/files/files.h"

#include "engine/base/json.h"
#include "tests/support/folders.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct FilesTest : testing::Test {
    // Declared first, so the folder exists before the files object uses its path and outlives it.
    test::ScratchFolder disk;
    // The caches root is left out on purpose; a later test expects writes to it to fail.
    Files files{{.resources = {disk.path() / "over", disk.path() / "under"},
                 .documents = disk.path() / "documents",
                 .temporary = disk.path() / "temporary"}};
    FilePath save{"slots/one.dat", Root::Documents};
};

TEST_F(FilesTest, EarlierResourceFoldersLieOverLaterOnes) {
    disk.write("over/game/a.cfg", "1");
    disk.write("under/game/a.cfg", "2");
    disk.write("under/game/b.cfg", "{broken");
    // The dots are resolved in the name itself, so it does not matter that x does not exist.
    EXPECT_EQ(files.readJson("game/./x/../a.cfg"), Json(1));
    EXPECT_EQ(files.read("game/b.cfg"), "{broken");
    EXPECT_EQ(files.readJson("game/b.cfg"), std::nullopt);
    EXPECT_EQ(files.read("game"), std::nullopt);
    // The two folders are listed as one, with the name they share given once.
    EXPECT_THAT(files.list("game/"), ElementsAre("a.cfg", "b.cfg"));
    EXPECT_FALSE(files.write("game/a.cfg", "3"));
    EXPECT_FALSE(files.remove("game/a.cfg"));
}

TEST_F(FilesTest, NoPathLeavesItsRoot) {
    disk.write("secret", "kept");
    ASSERT_TRUE(files.write(save, "game"));
    // The last name hides a zero byte, at which a C function would stop and see only two dots; its
    // length is given to keep the rest.
    for (const std::string& name :
         {std::string("../secret"), std::string("slots/../../secret"),
          (disk.path() / "secret").string(), std::string(".."), std::string("..\0/secret", 10)}) {
        const FilePath path{name, Root::Documents};
        EXPECT_FALSE(files.exists(path) || files.read(path) || files.locate(path)) << name;
        EXPECT_FALSE(files.write(path, "") || files.remove(path) || files.makeFolder(path)) << name;
        EXPECT_FALSE(files.rename(save, path) || files.rename(path, save)) << name;
        EXPECT_TRUE(files.list(path).empty()) << name;
    }
    EXPECT_EQ(disk.read("secret"), "kept");
    // The root itself may not be removed either.
    EXPECT_FALSE(files.remove({".", Root::Temporary}));
    EXPECT_FALSE(files.write({"anything", Root::Caches}, "")) << "a root that was not given";
}

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    ASSERT_TRUE(files.write(save, "old"));
    for (const auto failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        // Only the chosen step fails, so each pass stops the write at a different point.
        files.shouldFail = [failing](const FilePath&, WriteStep step) { return step == failing; };
        EXPECT_FALSE(files.write(save, "new"));
        EXPECT_EQ(files.read(save), "old");
        // A leftover partial file would show up in this list.
        EXPECT_THAT(files.list({"slots", Root::Documents}), ElementsAre("one.dat"));
    }
    files.shouldFail = {};
    EXPECT_FALSE(files.write({"slots", Root::Documents}, "over a folder"));
    EXPECT_FALSE(files.write({"slots/one.dat/two", Root::Documents}, "inside a file"));
    EXPECT_THAT(files.list({"", Root::Documents}), ElementsAre("slots"));
}

TEST_F(FilesTest, WhatAWriteCutShortLeftIsClearedAndNothingElse) {
    ASSERT_TRUE(files.write(save, "kept"));
    // The first three lie in roots the game may write to and are cleared; the last is a resource
    // and stays.
    for (const char* name : {"documents/.writing-a1b2c3", "documents/slots/.writing-x",
                             "temporary/.writing-y", "under/.writing-z"}) {
        disk.write(name, "cut short");
    }
    // Without the leading dot this is an ordinary file and must survive.
    disk.write("documents/writing-z", "a name of the player's own");
    EXPECT_EQ(files.removeUnfinishedWrites(), 3);
    EXPECT_THAT(files.list({"", Root::Documents}), ElementsAre("slots", "writing-z"));
    EXPECT_THAT(files.list({"slots", Root::Documents}), ElementsAre("one.dat"));
    EXPECT_EQ(disk.read("under/.writing-z"), "cut short")
        << "the resources are not the game's to clear";
}

TEST_F(FilesTest, EveryChangeGivesANewRevisionHoweverThePathIsSpelt) {
    const FilePath other{"other", Root::Temporary};
    std::set revisions{files.revision(save)};
    // The set holds each revision seen so far, so an insertion succeeds only for a value that has
    // never occurred before.
    const auto hasChanged = [&] { return revisions.insert(files.revision(save)).second; };
    // Written under another spelling, the change must still show under the plain path.
    EXPECT_TRUE(files.write({"./slots//one.dat", Root::Documents}, "a") && hasChanged());
    EXPECT_TRUE(files.rename(save, other) && hasChanged());
    EXPECT_TRUE(files.rename(other, save) && hasChanged());
    EXPECT_TRUE(files.remove(save) && hasChanged());
    // The second removal fails, and a failure must leave the revision as it was.
    EXPECT_FALSE(files.remove(save) || hasChanged());
}

} // namespace
} // namespace engine
