/*
 * Exercises save files that are written together through a journal. A SaveSet collects new
 * contents with add, and write puts them into slot1.journal before it touches the files
 * themselves. While a file can't be replaced, the journal stays and SaveFile reads from it, until
 * finishAll completes the work. The tests provoke failures through the shouldFail hook and compare
 * what SaveFile reads with what lies in the documents folder.
 */
#include "zarn/libs/utilities/save_set.h"

#include "engine/files/files.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Root;
using engine::WriteStep;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class SaveSetTest : public ::testing::Test, public test::TestServices {
protected:
    std::vector<std::string> documentNames() { return files().list({"", Root::Documents}); }

    // The && stops at the first refusal, so write isn't reached when a file can't be added.
    bool save(std::string_view flags, std::string_view items) {
        SaveSet set("slot1");
        return set.add(flagsFile, std::string(flags)) && set.add(itemsFile, std::string(items)) &&
               set.write();
    }

    SaveFile flagsFile{"slot1.pondrelData"};
    SaveFile itemsFile{"slot1.pondrelInventory"};
};

TEST_F(SaveSetTest, WritesEachFileInItsOwnFormAndLeavesNoJournal) {
    ASSERT_TRUE(save("flags 1", "items 1"));
    EXPECT_EQ(documents.read("slot1.pondrelData"), "flags 1");
    EXPECT_EQ(documents.read("slot1.pondrelInventory"), "items 1");
    EXPECT_THAT(documentNames(),
                UnorderedElementsAre("slot1.pondrelData", "slot1.pondrelInventory"));
}

TEST_F(SaveSetTest, AFileThatCannotBeWrittenYetIsReadFromTheJournalUntilItCanBe) {
    ASSERT_TRUE(save("flags 1", "items 1"));
    files().shouldFail = [](const engine::FilePath& path, WriteStep step) {
        // Just the last step of the inventory file fails, so the journal and the data file still
        // go out.
        return path.name == "slot1.pondrelInventory" && step == WriteStep::Rename;
    };
    EXPECT_TRUE(save("flags 2", "items 2")) << "the journal holds the save";
    EXPECT_EQ(documents.read("slot1.pondrelInventory"), "items 1");
    EXPECT_EQ(itemsFile.read(), "items 2");
    EXPECT_EQ(flagsFile.read(), "flags 2");

    // A later save that leaves that file out still carries it.
    SaveSet flagsAlone("slot1");
    ASSERT_TRUE(flagsAlone.add(flagsFile, "flags 3") && flagsAlone.write());
    EXPECT_EQ(itemsFile.read(), "items 2");

    files().shouldFail = nullptr;
    restart();
    // The journal has to outlive the restart: finishAll moves the carried "items 2" into its file
    // and then removes the journal.
    SaveSet::finishAll();
    EXPECT_EQ(documents.read("slot1.pondrelData"), "flags 3");
    EXPECT_EQ(documents.read("slot1.pondrelInventory"), "items 2");
    EXPECT_THAT(documentNames(),
                UnorderedElementsAre("slot1.pondrelData", "slot1.pondrelInventory"));
}

TEST_F(SaveSetTest, WhenTheJournalCannotBeWrittenNothingIs) {
    ASSERT_TRUE(save("flags 1", "items 1"));
    // The journal comes before the files, so a failure at any of its steps must leave both as they
    // were.
    for (const auto failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        files().shouldFail = [failing](const engine::FilePath& path, WriteStep step) {
            return path.name == "slot1.journal" && step == failing;
        };
        SaveSet set("slot1");
        ASSERT_TRUE(set.add(flagsFile, "flags 2") && set.add(itemsFile, "items 2"));
        EXPECT_FALSE(set.write());
        EXPECT_FALSE(set.failure().empty());
        EXPECT_EQ(flagsFile.read(), "flags 1");
        EXPECT_EQ(itemsFile.read(), "items 1");
    }
}

TEST_F(SaveSetTest, AJournalThatIsNotOneOfOursIsSetAsideAndTouchesNothing) {
    // Not JSON, not an object, a value that isn't text, and names that leave the folder, belong to
    // another slot, name the journal itself or lie in a subfolder. One journal also has a good
    // entry, which must not be applied either: a journal is taken whole or not at all.
    const char* journals[] = {
        "not a journal",
        "[]",
        R"({"slot1.pondrelData": 7})",
        R"({"../escaped.txt": "x"})",
        R"({"slot1.pondrelData": "new", "/tmp/kelvane-escaped": "x"})",
        R"({"slot2.pondrelData": "x"})",
        R"({"slot1.journal": "x"})",
        R"({"slot1/inner.txt": "x"})",
    };
    ASSERT_TRUE(save("flags 1", "items 1"));
    for (const char* journal : journals) {
        documents.write("slot1.journal", journal);
        EXPECT_EQ(flagsFile.read(), "flags 1") << journal;
        SaveSet::finishAll();
        EXPECT_EQ(documents.read("slot1.pondrelData"), "flags 1") << journal;
        EXPECT_TRUE(documents.read("slot1.journal").empty()) << journal;
    }
    std::vector<std::string> names = documentNames();
    // The refused journals are kept under separate names, beside the two save files: 8 + 2 = 10.
    // The next check relies on list() giving names in order, the journals before the saves.
    EXPECT_EQ(names.size(), std::size(journals) + 2);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 2),
                ElementsAre("slot1.journal.damaged", "slot1.journal.damaged-2"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/kelvane-escaped"));
    EXPECT_FALSE(std::filesystem::exists(documents.path().parent_path() / "escaped.txt"));
}

TEST_F(SaveSetTest, AFileOfAnotherSetIsRefused) {
    SaveFile other("slot2.pondrelData");
    SaveSet set("slot1");
    EXPECT_FALSE(set.add(other, "x"));
    // Nothing was accepted into the set, so write reports failure and leaves no empty journal
    // behind.
    EXPECT_FALSE(set.write());
    EXPECT_THAT(documentNames(), ElementsAre());
}

} // namespace
} // namespace Pondrel
