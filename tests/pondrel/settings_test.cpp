/*
 * Tests the settings from the line parser up to the stored file. Defaults come from settings.ini
 * in the resource folder, changes go to a file of the same name in the documents folder, and init
 * reads both. A key with a device ending, such as size--desktop, replaces the plain default on
 * that kind of device. Calling init again drops what is in memory, which shows what was really
 * written.
 */
#include "zarn/libs/settings/settings.h"

#include "engine/base/json.h"
#include "tests/support/test_services.h"
#include "zarn/libs/settings/settings_file.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Json;

class SettingsTest : public ::testing::Test, public test::TestServices {
protected:
    SettingsTest() {
        resources.write("settings.ini",
                        "size:30,\nsize--desktop:20,\nsize--switch:25,\nmuted:false,\n");
        settings().init();
    }

    void startAgain(std::string_view device = "desktop") {
        restartAs(device);
        settings().init();
    }

    std::uint64_t revision() { return files().revision({"settings.ini", engine::Root::Documents}); }
};

TEST(SettingsFileTest, ReadsEachFormOfLine) {
    // 000000 is read as the number 0, while ffffff and 74c3cc stay text. A comma within plain text
    // is dropped, a bracket within quotes doesn't close the list, and what follows the value's
    // closing comma is ignored. Values that can't be read give null.
    const std::pair<const char*, Json> cases[] = {
        {"key:0.5,", 0.5},
        {"key: -1e2 ,\r", -100},
        {"key:0x1f,", 31},
        {"key:000000,", 0},
        {"key:false,", false},
        {"key:ffffff,", "ffffff"},
        {"key:74c3cc,", "74c3cc"},
        {"key:nan,", "nan"},
        {"key:one, two,", "one two"},
        {"key:\"crossFade\", and more", "crossFade"},
        {"key:[1,\"a]\"],", {1, "a]"}},
        {":key::1,\nkey:2,", 2},
        {"key:a:b,", nullptr},
        {"key:{\"a\":1},", nullptr},
        {"key:", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(engine::json::at(SettingsFile::parse(text, ':'), "key"), expected) << text;
    }
    EXPECT_EQ(SettingsFile::parse("a=b:c,", '='), (Json{{"a", "b:c"}}));
}

TEST_F(SettingsTest, TextsReadBackAsWritten) {
    // Texts that hold a separator, look like a number or a truth value, are empty, or contain a
    // line that is itself a setting. Written unescaped, the last would set size to 1, hence the
    // check that size is still 20.
    for (const char* text : {"a, b", "12:30", "000000", "true", "", "say \"hi\"\\\nsize:1,"}) {
        ASSERT_TRUE(settings().set("text", text));
        settings().init();
        EXPECT_EQ(settings().get("text"), text);
        EXPECT_EQ(settings().number("size"), 20);
    }
}

TEST_F(SettingsTest, EachKindOfDeviceTakesItsOwnDefaults) {
    // Linux takes size--desktop and the console size--switch; the phone has no ending in the file
    // and gets the plain 30.
    for (const auto& [name, size] : {std::pair{"linux", 20}, {"phone", 30}, {"console", 25}}) {
        startAgain(name);
        EXPECT_EQ(settings().number("size"), size) << name;
    }
    EXPECT_FALSE(settings().isOn("muted", true));
    // The fallback also serves when the type doesn't fit: muted is false, not a number, so the
    // answer is 7.
    EXPECT_EQ(settings().number("muted", 7), 7);
    EXPECT_EQ(settings().duration("absent", 250ms), 250ms);
}

TEST_F(SettingsTest, WritesOnlyWhatHasChangedAndOnlyWhenAsked) {
    settings().set("size", 12, Settings::Save::Later);
    EXPECT_EQ(documents.read("settings.ini"), "");
    EXPECT_TRUE(settings().save());
    // The file holds the complete settings in key order, not the changed one alone.
    EXPECT_EQ(documents.read("settings.ini"),
              "muted:false,\nsize:12,\nsize--desktop:20,\nsize--switch:25,\n");

    const auto written = revision();
    // Without Later, set would save at once, but an equal value must not touch the file.
    settings().set("size", 12);
    EXPECT_EQ(revision(), written);
}

TEST_F(SettingsTest, AKeyThatTheFileCannotHoldIsRefused) {
    // An empty key, one with the separator, and two with control characters. They must be refused
    // under Later as well, or they would wait in memory for the next save.
    for (const char* key : {"", "a:b", "a\nb", "tab\there"}) {
        EXPECT_FALSE(settings().set(key, 1)) << key;
        EXPECT_FALSE(settings().set(key, 1, Settings::Save::Later)) << key;
        EXPECT_EQ(settings().get(key), nullptr) << key;
    }
    EXPECT_EQ(documents.read("settings.ini"), "");
}

TEST_F(SettingsTest, ChangesCanBeTakenBack) {
    // A null value removes one setting, as reset does with a list; without a list reset takes back
    // everything. After init the desktop default of 20 must return.
    const engine::Callback ways[] = {[] { settings().set("size", nullptr); },
                                     [] { settings().reset({"size"}); },
                                     [] { settings().reset(); }};
    for (const auto& takeBack : ways) {
        settings().set("size", 12);
        takeBack();
        settings().init();
        EXPECT_EQ(settings().number("size"), 20);
    }
}

TEST_F(SettingsTest, AnExportCarriesEverySettingToAnotherDevice) {
    settings().set("muted", true, Settings::Save::Later);
    const std::string exported = settings().exportAll(Settings::Encoding::Base64);
    startAgain("phone");
    EXPECT_TRUE(settings().importAll(exported, Settings::Encoding::Base64));
    EXPECT_TRUE(settings().is("muted", true));
    // The phone's own default is 30, so 20 shows that the export carries the value in effect on
    // the desktop.
    EXPECT_EQ(settings().number("size"), 20);
    EXPECT_EQ(documents.read("settings.ini"), "");
}

TEST_F(SettingsTest, AnImportLeavesOutWhatCouldDoHarm) {
    const std::string before = settings().exportAll();
    for (const char* text : {"", "7", "[1]", "{"}) EXPECT_FALSE(settings().importAll(text)) << text;
    // An object is accepted as an import even though its entries are dropped one by one: a wrong
    // type for a known key, an unusable key, or an object or null as the value.
    EXPECT_TRUE(settings().importAll(
        R"({"size": "big", "muted": 1, "": 1, "a:b": 1, "a\nb": 1, "keyed": {}, "none": null})"));
    EXPECT_EQ(settings().exportAll(), before);
}

TEST(ShippedSettingsTest, EveryLineIsASettingOrARemark) {
    test::TestServices services;
    std::istringstream lines(files().read("settings.ini").value());
    const Json all = SettingsFile::parse(lines.str(), ':');
    for (std::string line; std::getline(lines, line);) {
        const Json parsed = SettingsFile::parse(line, ':');
        EXPECT_EQ(parsed.empty(), line.empty() || line.starts_with('#')) << line;
        for (const auto& [key, value] : engine::json::members(parsed)) {
            // Cutting at "--" compares size--desktop with size; a key without an ending is
            // compared with itself. A device value with no plain key meets null and fails.
            const Json& plain = engine::json::at(all, key.substr(0, key.find("--")));
            EXPECT_STREQ(plain.type_name(), value.type_name()) << line;
        }
    }
}

} // namespace
} // namespace Pondrel
