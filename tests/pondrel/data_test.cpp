/*
 * Stores values in the boxes of named containers and checks what is written to disk, what
 * listeners hear and what imports are accepted. A box exports as base64 of JSON with its data and
 * a header, and a container's file is base64 of all its boxes unless plaintext is chosen. Most
 * tests work on one container, fetched anew by each call to slot(), and restart the services where
 * they need to read it back from disk. Saving is explicit unless an option asks for more.
 */
#include "zarn/libs/data/data.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/time/clock.h"
#include "tests/support/test_services.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Json;
using Name = ContainerEvent::Name;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// For text that must be valid: value() throws if the base64 cannot be decoded.
Json decoded(const std::string& base64) {
    return Json::parse(engine::decodeBase64(base64).value());
}

class DataTest : public ::testing::Test, public test::TestServices {
protected:
    // Loading a container that is already loaded returns the same one, so repeated calls see
    // earlier changes.
    static Container& slot(std::string_view name = "slot1") { return data().loadContainer(name); }
    static Json record(std::string_view box) { return decoded(slot().exportBox(box).value()); }

    engine::Owner owner;
};

TEST_F(DataTest, TheFileIsTheBase64OfEveryBoxWithItsHeader) {
    const auto created = engine().clock().unixTime();
    slot().set("door", "open", "flags");
    slot().set("gone", 1, "flags");
    wait(3s);
    // Setting null removes the key, so it is absent from the expected data, while the header's
    // modified time still moves on by the three seconds.
    slot().set("gone", nullptr, "flags");
    // Nothing reaches the disk before save().
    EXPECT_EQ(documents.read("slot1.pondrelData"), "");
    ASSERT_TRUE(slot().save());

    const Json expected{{"data", {{"door", "open"}}},
                        {"header",
                         {{"version", 0.1},
                          {"name", "flags"},
                          {"created", created},
                          {"modified", engine().clock().unixTime()},
                          {"checksum", engine::md5(R"({"door":"open"})")}}}};
    EXPECT_EQ(decoded(documents.read("slot1.pondrelData")), (Json{{"flags", expected}}));
    // After a restart the record can come only from the saved file.
    restart();
    EXPECT_EQ(record("flags"), expected);
}

TEST_F(DataTest, AContainerDoesNothingUntilItIsLoaded) {
    Container container("fresh");
    container.set("key", 1);
    EXPECT_FALSE(container.isSet("key"));
    EXPECT_FALSE(container.save());
    EXPECT_FALSE(files().exists({"fresh.pondrelData", engine::Root::Documents}));
}

TEST_F(DataTest, WipingKeepsTheHeaderWithItsOldChecksum) {
    slot().set("key", 1, "flags");
    EXPECT_EQ(slot().authenticate("flags"), true);
    const Json header = record("flags")["header"];
    // Wiping empties the data but leaves the header alone, so the old checksum no longer fits and
    // authentication fails. A box that does not exist gives no answer at all instead of false.
    slot().wipe("flags");
    EXPECT_EQ(record("flags"), (Json{{"data", Json::object()}, {"header", header}}));
    EXPECT_EQ(slot().authenticate("flags"), false);
    EXPECT_EQ(slot().authenticate("absent"), std::nullopt);
}

TEST_F(DataTest, ArithmeticAndComparisonLeaveOtherTypesAlone) {
    slot().setIfNew("n", 4);
    slot().setIfNew("n", 9);
    slot().increment("n", 3);
    slot().decrement("n");
    slot().set("text", "4");
    slot().increment("text");
    slot().increment("absent");
    // The second setIfNew is ignored, so n goes 4, 7, 6. The text is not turned into a number, and
    // the absent key is not created.
    EXPECT_EQ(slot().getAll().dump(), R"({"n":6,"text":"4"})");
    EXPECT_TRUE(slot().isHigher("n", 5) && slot().isLower("n", 7));
    EXPECT_FALSE(slot().isHigher("text", 0) || slot().isLower("absent", 9));
}

TEST_F(DataTest, AnImportMustHaveTheShapeOfABoxButItsChecksumIsNotVerified) {
    slot().set("key", 1, "flags");
    // Each of these is valid base64, but its content is no object with both data and a header, or
    // has data that is a plain number.
    for (const char* text : {"", "7", "true", "[1]", "{}", R"({"data":5,"header":{}})"}) {
        EXPECT_FALSE(slot().importBox(engine::encodeBase64(text), "flags")) << text;
    }
    ASSERT_TRUE(slot().duplicate("copy", "flags"));
    EXPECT_EQ(record("copy"), record("flags"));
    EXPECT_EQ(slot().get("key", "copy"), 1);

    // Plain JSON is accepted as well as base64, and an empty list passes for data; the next set
    // turns it into an object.
    EXPECT_TRUE(slot().importBox(R"({"data":[],"header":{"checksum":"wrong"}})", "flags"));
    slot().set("other", 2, "flags");
    EXPECT_EQ(slot().getAll("flags"), (Json{{"other", 2}}));
}

TEST_F(DataTest, ListenersHearOfAChangeBeforeItIsMadeAndCannotNestSaves) {
    std::vector<std::string> heard;
    slot().addEventListener(owner, Name::Set, [&](const ContainerEvent& event) {
        // Old value, stored value, new value: 112 for the change from 1 to 2 shows that the store
        // still holds the old one.
        heard.push_back(event.oldValue->dump() + slot().get(event.key).dump() +
                        event.newValue->dump());
    });
    slot().addEventListener(owner, Name::Save, [&](const ContainerEvent& event) {
        if (event.phase == ContainerEvent::Phase::Started) {
            // A save begun from inside a save is refused, and the outer one still succeeds.
            EXPECT_FALSE(slot().save());
        }
        heard.push_back(slot().isSaving() ? "saving" : "saved");
    });
    slot().set("key", 1);
    slot().set("key", 2);
    slot().removeEventListener(owner, Name::Set);
    slot().set("key", 3);
    EXPECT_TRUE(slot().save());
    EXPECT_THAT(heard, ElementsAre("nullnull1", "112", "saving", "saved"));
}

TEST_F(DataTest, AFailedSaveEndsItsSequenceAndSaysWhy) {
    slot().init({.logging = true});
    std::vector<std::string> heard;
    slot().addEventListener(owner, Name::Save, [&](const ContainerEvent& event) {
        const bool hasStarted = event.phase == ContainerEvent::Phase::Started;
        // A successful save ends with no failure text, so nothing follows the colon.
        heard.push_back(hasStarted ? "started" : fmt::format("ended: {}", event.failure));
    });
    // The file goes first into a journal, and from there into its place; a failure to write the
    // journal is a failure to save.
    files().shouldFail = [](const engine::FilePath& path, engine::WriteStep step) {
        return path.name == "slot1.journal" && step == engine::WriteStep::Flush;
    };
    EXPECT_FALSE(slot().save());
    // Lifts the fault, so that the second save shows the failed one has not blocked the container.
    files().shouldFail = nullptr;
    EXPECT_TRUE(slot().save());
    EXPECT_THAT(heard, ElementsAre("started", "ended: Input/output error", "started", "ended: "));
    EXPECT_THAT(documents.read("pondrel.log"),
                HasSubstr("save() - Data could not be saved - Input/output error\n"));
}

TEST_F(DataTest, OptionsSaveWithoutBeingAskedAndKeepALog) {
    data().init({.logging = true, .saveOnSuspend = true, .plaintext = true});
    data().set("key", 1);
    // The option covers suspending only; an exit saves nothing.
    engine().systemEvent().emit(engine::SystemEvent::Exit);
    EXPECT_EQ(documents.read("pondrel.pondrelData"), "");
    engine().systemEvent().emit(engine::SystemEvent::Suspend);
    EXPECT_THAT(documents.read("pondrel.pondrelData"), HasSubstr(R"("data":{"key":1})"));
    data().enableAutosave();
    // With autosave on, the change is on disk without a call to save().
    data().set("key", 2);
    EXPECT_THAT(documents.read("pondrel.pondrelData"), HasSubstr(R"("data":{"key":2})"));
    EXPECT_THAT(documents.read("pondrel.log"),
                HasSubstr("Nov 14 22:13:20 PondrelData: enableAutosave() - Autosaving enabled.\n"));

    EXPECT_TRUE(data().deleteData());
    data().clearLog();
    // The data file and the log are removed by separate calls, and nothing else may be left
    // behind.
    EXPECT_THAT(files().list({"", engine::Root::Documents}), ElementsAre());
}

TEST_F(DataTest, WholeContainersAreExportedAndDuplicated) {
    slot().set("key", 1, "a");
    slot().set("key", 2, "b");
    // The boxes are encoded twice: each is a base64 string of its own inside the encoded
    // container.
    EXPECT_EQ(decoded(data().exportContainer("slot1").value()),
              (Json{{"a", *slot().exportBox("a")}, {"b", *slot().exportBox("b")}}));
    // One bad box fails the whole import, and no half-filled container stays registered.
    EXPECT_EQ(data().importContainer(R"({"a": "rubbish"})", "slot3"), nullptr);
    EXPECT_EQ(data().getContainer("slot3"), nullptr);

    ASSERT_NE(data().duplicateContainer("slot2", "slot1"), nullptr);
    // No save is called before the restart, so duplicating must have written the copy to disk
    // itself.
    restart();
    EXPECT_EQ(slot("slot2").get("key", "b"), 2);
}

} // namespace
} // namespace Pondrel
