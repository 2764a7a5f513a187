/*
 * Tests the helpers for files, dragging, lists and texts, and the Modules registry. The file
 * helpers join a name to a root folder and must refuse a name that leads out of it. Failures are
 * reported through false, nullopt, null or an empty list and not through exceptions, so the checks
 * look at returned values and at what is on disk afterwards.
 */
#include "zarn/libs/utilities/utilities.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel::Utilities {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

class UtilitiesTest : public ::testing::Test, public test::TestServices {};

TEST_F(UtilitiesTest, NoNameLeavesItsRoot) {
    caches.write("secret", "1");
    const auto outside = caches.path() / "secret";
    // Two ways out of the documents folder: an absolute path, and a relative one that climbs up
    // and across to the caches.
    for (const std::string name : {outside, outside.lexically_relative(documents.path())}) {
        EXPECT_EQ(readInFile(name, Root::Documents), std::nullopt);
        EXPECT_FALSE(fileExists(name));
        EXPECT_FALSE(writeOutFile("2", name));
        EXPECT_FALSE(appendToFile("2", name));
        EXPECT_FALSE(jsonEncodeFile(2, name));
        EXPECT_FALSE(deleteFile(name));
    }
    EXPECT_EQ(caches.read("secret"), "1");
}

TEST_F(UtilitiesTest, FilesAreReadWrittenAndCopiedWhole) {
    resources.write("empty.cfg", "");
    // An existing empty file gives an empty text; nullopt is for a file that can't be read.
    EXPECT_EQ(readInFile("empty.cfg"), "");
    EXPECT_TRUE(decodeJsonFile("empty.cfg").is_null());
    EXPECT_FALSE(appendToFile("x", "empty.cfg", Root::Resource));

    // The folder doesn't exist yet, so writing has to create it. It still doesn't count as a file
    // in the next check.
    ASSERT_TRUE(jsonEncodeFile({1, 2}, "folder/list.json"));
    EXPECT_FALSE(fileExists("folder"));
    EXPECT_TRUE(copyFile({"folder/list.json", Root::Documents}, {"copy", Root::Caches}));
    EXPECT_EQ(caches.read("copy"), "[1,2]");
    EXPECT_FALSE(copyFile("absent", {"copy", Root::Caches}));
}

TEST_F(UtilitiesTest, SoundsAreNamedByTheirFoldersBelowTheFirst) {
    for (const char* name : {"loose.ogg", "sfx/.DS_Store", "sfx/click.ogg", "sfx/a/b/door.x.ogg"}) {
        resources.write(std::string("noises/") + name, "");
    }
    // loose.ogg has no folder below noises and .DS_Store is hidden, so both are left out. For the
    // rest, the first folder, sfx, is dropped, the others are joined with dashes and the file name
    // is cut at its first dot: a, b and door.x.ogg give a-b-door.
    EXPECT_THAT(convertPathsToNames("noises/"),
                ElementsAre(FieldsAre("noises/sfx/a/b/door.x.ogg", "door.x.ogg", "a-b-door"),
                            FieldsAre("noises/sfx/click.ogg", "click.ogg", "click")));
    EXPECT_THAT(listFiles("absent"), ElementsAre());
}

TEST_F(UtilitiesTest, ADraggedObjectFollowsItsTouchEvenOffItself) {
    const auto box = display().newRect({}, {100, 100}, {20, 20});
    // Carries the drag from one event to the next; the listener refers to it, so it has to outlive
    // the touch.
    Drag drag;
    box->touch.listen(box->owner(),
                      [&](const auto& event) { return dragObject(box, event, drag); });
    pressMouse({105, 105});
    // One jump of 100 leaves the 20 wide box behind, so the touch has to stay with it. The box was
    // grabbed 5 off its position on both axes and keeps that distance: 205 - 5 = 200 and 155 - 5 =
    // 150.
    moveMouse({205, 155});
    releaseMouse();
    EXPECT_NEAR(box->x, 200, 0.5);
    EXPECT_NEAR(box->y, 150, 0.5);
    EXPECT_FALSE(drag.origin);
}

TEST_F(UtilitiesTest, ListsAreSearchedSortedAndShuffled) {
    std::vector<double> numbers{1, 5, 3, 9, 7, 11, 13, 15};
    // The result is an index. 5 and 3 are equally near to 4, and the earlier one wins.
    EXPECT_EQ(findNearestValue(numbers, 4), 1);
    EXPECT_EQ(findNearestValue({}, 4), std::nullopt);
    // The search goes through the map's values, not its keys.
    EXPECT_TRUE(tableContains(std::map<int, char>{{1, 'a'}}, 'a'));

    auto shuffled = numbers;
    // Eight numbers have 40320 orders, so a real shuffle hardly ever gives the old one back.
    EXPECT_NE(shuffleTable(shuffled), numbers);
    EXPECT_THAT(shuffled, ::testing::UnorderedElementsAreArray(numbers));
    std::vector<std::string> numerals{"9", "10", "-1"};
    // Sorted by number from the largest down; as texts, 9 would come before 10.
    EXPECT_THAT(sortTable(numerals), ElementsAre("10", "9", "-1"));
}

TEST(TextTest, Conversions) {
    const std::pair<std::string, std::string> cases[] = {
        {trimWhitespace(" \t a b\n"), "a b"},
        {trimWhitespace("  "), ""},
        {capitaliseFirstLetter("1abc"), "1abc"},
        {splitCamelCase("pickUpItem"), "Pick Up Item"},
        {toCamelCase("Hello World"), "helloWorld"},
        {removeSpecialChars("caf\u00e9, no. 1!\n"), "caf\u00e9no1"},
        {getFilenameFromPath("a/b/c.png"), "c.png"},
        {removeFilenameFromPath("a/b/c.png"), "a"},
        {getExtensionFromFilename("a.b.c").value(), "b"},
        {getExtensionFromFilename("a").value_or("none"), "none"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Each character of the second text separates by itself, and the gap between two neighbouring
    // colons gives no empty piece.
    EXPECT_THAT(splitString("a::b;c", ":;"), ElementsAre("a", "b", "c"));
    // The replacement contains the text searched for, so the search must go on behind it or it
    // would not end. The second field counts the replacements.
    EXPECT_THAT(replaceSpecialCharactersInString("a.b.c", ".", ".."), FieldsAre("a..b..c", 2));
    EXPECT_THAT(replaceSpecialCharactersInString("a", "", "-"), FieldsAre("a", 0));
}

TEST(ModulesTest, AModuleIsBuiltOnceUntilItIsDroppedAndFailsQuietly) {
    Modules<int> modules;
    // The counter lives in the builder, so the value tells how often the module was built.
    // unrequire drops the module but keeps its builder, which is why the next require gives 2.
    modules.add("counter", [builds = 0]() mutable { return std::make_shared<int>(++builds); });
    modules.add("broken", []() -> std::shared_ptr<int> { throw std::runtime_error("no"); });
    modules.require("counter");
    EXPECT_EQ(*modules.require("counter"), 1);
    modules.unrequire("counter");
    EXPECT_EQ(*modules.require("counter"), 2);
    // An exception in the builder ends as a null pointer, the same answer as for an unknown name.
    EXPECT_EQ(modules.require("broken"), nullptr);
    EXPECT_EQ(modules.require("absent"), nullptr);
}

} // namespace
} // namespace Pondrel::Utilities
