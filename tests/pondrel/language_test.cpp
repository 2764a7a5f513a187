/*
 * Tests translation at run time and the rebuilding of the tables from the game's sources. A text
 * meant for players stands between bars, and the MD5 of the text inside them is its key in each
 * language's table. A rebuild collects these texts, keeps the translations it already has and must
 * not lose any when it fails.
 */
#include "zarn/libs/language/language.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "tests/support/test_services.h"
#include "zarn/libs/language/string_literals.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Json;
using engine::md5;
using ::testing::ElementsAre;

class LanguageTest : public ::testing::Test, public test::TestServices {
protected:
    LanguageTest()
        : TestServices([](engine::Environment& environment) {
              environment.device = environment.device.simulated();
              environment.directories.resources.resize(1);
          }) {
        // The French table exists before init(), which is told to look in the same directory.
        resources.write("words/fr.pondrelLanguage", french);
        language().init({.supported = {"en", "fr"}, .directory = "words"});
    }

    Json table(const std::string& code) {
        return Json::parse(resources.read("words/" + code + ".pondrelLanguage"));
    }

    const std::string french =
        Json{{md5("Slot <> of <>"), "Partie <> sur <>"}, {md5("Gone"), "Parti"}}.dump();
};

TEST_F(LanguageTest, FillsSlotsAndRemovesBarsWithATableOrWithout) {
    EXPECT_THAT(language().list(), ElementsAre());
    // A slot without a value stays as it is. Further down, a value without a slot is ignored, and
    // 3.0 is written as 3.
    EXPECT_EQ(language().get("|Slot <> of <>|", {3}), "Slot 3 of <>");
    EXPECT_FALSE(language().change("de"));
    EXPECT_TRUE(language().change("fr"));
    EXPECT_EQ(language().get("|Slot <> of <>|", {3.0, "neuf", 1}), "Partie 3 sur neuf");
    // The bars enclose only part of this string, so it isn't looked up: they are removed and the
    // English stays.
    EXPECT_EQ(language().get("Long |Gone|"), "Long Gone");
    EXPECT_EQ(language().get("|Gone|", {}, "en"), "Gone");
    EXPECT_EQ(Language::format("|Gone| %03d %.1f %s", {7, 0.25, "x"}), "Gone 007 0.2 x");
}

TEST_F(LanguageTest, ARebuildKeepsTranslationsAndFindsTextsAsTheyAreAtRunTime) {
    // The || in the code must not be taken for bars, and the two neighbouring literals form one
    // text containing a real line break.
    resources.write("game/a.cpp", R"(if (a || b) say("|Two\n" "lines|", "|Slot <> of <>|");)");
    resources.write("game/stage.cfg", R"({"props": [{"name": "|A \"box\"|"}]})");
    resources.write("game/notes.txt", "|Not included|");
    resources.write("tests/a.cpp", R"("|Not for players|")");
    resources.write("words/de.pondrelLanguage", "{}");
    ASSERT_TRUE(language().build());

    Json expected;
    for (const char* text : {"Two\nlines", "Slot <> of <>", "A \"box\""})
        expected[md5(text)] = text;
    EXPECT_EQ(table("en"), expected);
    // French keeps its one translation and gets the English for texts that have none. "Gone" is
    // dropped because no source uses it, and the unsupported German table is removed.
    expected[md5("Slot <> of <>")] = "Partie <> sur <>";
    EXPECT_EQ(table("fr"), expected);
    EXPECT_THAT(files().list("words"), ElementsAre("en.pondrelLanguage", "fr.pondrelLanguage"));
}

TEST_F(LanguageTest, ARebuildThatCannotFinishLosesNoTranslation) {
    // Creates a folder where the English table should go, so that table can't be written. The
    // French one must then keep even the entry that a rebuild would drop.
    resources.write("words/en.pondrelLanguage/in the way", "");
    EXPECT_FALSE(language().build());
    EXPECT_EQ(resources.read("words/fr.pondrelLanguage"), french);

    resources.write("words/fr.pondrelLanguage", french + " and a slip of the keyboard");
    language().init({.supported = {"fr"}, .directory = "words"});
    EXPECT_FALSE(language().build());
    EXPECT_THAT(resources.read("words/fr.pondrelLanguage"), ::testing::StartsWith(french));
}

TEST_F(LanguageTest, TablesCanBeKeptALineToAnEntry) {
    resources.write("a.cfg", R"(["|Yes|"])");
    // The comma inside the text doesn't end the entry, a Windows line ending is accepted, and the
    // malformed second line is passed over.
    resources.write("fr.pondrelLanguage", "Oui, oui:" + md5("Yes") + ",\r\nnot:an:entry\n");
    language().init({.supported = {"en", "fr"},
                     .initial = "fr",
                     .format = Language::Format::Csv,
                     .rebuild = true});
    EXPECT_EQ(language().get("|Yes|"), "Oui, oui");
    EXPECT_EQ(resources.read("en.pondrelLanguage"), "Yes:" + md5("Yes") + ",\n");
}

TEST(StringLiteralsTest, AreToldFromCommentsAndCode) {
    // The quote in '"' and the mark in 1'000 must not open a literal, and a comment between two
    // literals doesn't stop them joining. \x41 and \101 are both A, and the final literal runs to
    // the end of the source.
    EXPECT_THAT(stringLiterals(R"source(
        // "a remark" that isn't code
        f('"', 1'000, "one" /* "aside" */ " text", R"x(raw \n )" )x", '\'');
        g("\"\\\x41\101\u2019", "unfinished\)source"),
                ElementsAre("one text", "raw \\n )\" ", "\"\\AA\u2019", "unfinished\\"));
}

} // namespace
} // namespace Pondrel
