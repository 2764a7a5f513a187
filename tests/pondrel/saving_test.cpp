/*
 * Runs the same saving tests over a container, an item store and the settings, each reduced to a
 * Store that changes, saves and loads one number. A failed write must leave the old file whole and
 * the change in memory, and a damaged slot file must be set aside before a new one replaces it.
 * The Store constants are built before main, so their functions look up the services when called,
 * by which time a fixture has set them up.
 */
#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "tests/support/test_services.h"
#include "zarn/libs/data/data.h"
#include "zarn/libs/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/save_file.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Root;
using engine::WriteStep;
using ::testing::ElementsAre;

/// A way of keeping a number in a file.
struct Store {
    std::string file;
    std::function<void(int)> change;
    std::function<bool()> save;
    /// Reads the number from the file, as a new run does.
    std::function<int()> load;
};

ItemStore& items() {
    return inventory().loadInventory("slot1");
}

Container& flags() {
    return data().loadContainer("slot1");
}

// Changing and saving call flags() separately, so loadContainer has to hand back the container
// already in memory. That is why the tests call restart() before they load a changed number. A
// missing or unsuitable value counts as 0.
const Store containerStore{"slot1.pondrelData", [](int n) { flags().set("n", n); },
                           [] { return flags().save(); },
                           [] { return engine::json::as<int>(flags().get("n")).value_or(0); }};

const Store itemStore{"slot1.pondrelInventory",
                      [](int n) {
                          // The import has to replace the count, not add to it: after 1 and then 2
                          // the test expects 2, not 3.
                          items().importItems({{"coin", {.count = n}}});
                      },
                      [] { return items().save(); },
                      [] {
                          items().load();
                          return items().countItem("coin");
                      }};

// Later holds the change back in memory, which leaves the writing, and its possible failure, to
// save().
const Store settingsStore{"settings.ini",
                          [](int n) { settings().set("n", n, Settings::Save::Later); },
                          [] { return settings().save(); },
                          [] {
                              settings().init();
                              return static_cast<int>(settings().number("n"));
                          }};

// gtest allows no dots in these names, so settings.ini becomes "ini". Without a dot, npos + 1
// wraps to 0 and the whole name is used.
std::string nameOf(const ::testing::TestParamInfo<Store>& info) {
    return info.param.file.substr(info.param.file.find('.') + 1);
}

// gtest finds this through the argument's namespace and prints the file name in place of the raw
// bytes of the Store.
void PrintTo(const Store& store, std::ostream* stream) {
    *stream << store.file;
}

class SavingTest : public ::testing::TestWithParam<Store>, public test::TestServices {
protected:
    std::vector<std::string> documentNames() { return files().list({"", Root::Documents}); }

    const Store& store = GetParam();
};

TEST_P(SavingTest, AFailureAtAnyStepKeepsTheOldFileAndIsReported) {
    for (const auto failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Saving 1 first gives each round a known good file that the failing save of 2 must not
        // disturb.
        store.change(1);
        ASSERT_TRUE(store.save());
        const std::string old = documents.read(store.file);

        files().shouldFail = [failing](const auto&, WriteStep step) { return step == failing; };
        store.change(2);
        EXPECT_FALSE(store.save());
        EXPECT_EQ(documents.read(store.file), old);
        // A failed step must not leave a temporary file behind either.
        EXPECT_THAT(documentNames(), ElementsAre(store.file));

        // The change is still in memory, and goes out with the next save that works.
        files().shouldFail = nullptr;
        EXPECT_TRUE(store.save());
        restart();
        EXPECT_EQ(store.load(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, SavingTest,
                         ::testing::Values(containerStore, itemStore, settingsStore), nameOf);

// A suite of its own, so that it can run for the two slot stores without the settings.
class DamagedSaveTest : public SavingTest {};

TEST_P(DamagedSaveTest, LoadsAsEmptyAndIsKeptUnderAnotherName) {
    // Not Base64, then Base64 of JSON that breaks off, of JSON that is no object, and of an object
    // whose entry is a bare number. The order matters, as the endings count up while the earlier
    // copies remain.
    const std::pair<const char*, std::string> cases[] = {
        {".damaged", "%% not a save"},
        {".damaged-2", engine::encodeBase64(R"({"flags":{"data":{"n")")},
        {".damaged-3", engine::encodeBase64("7")},
        {".damaged-4", engine::encodeBase64(R"({"coin":3})")},
    };
    for (const auto& [ending, contents] : cases) {
        documents.write(store.file, contents);
        restart();
        EXPECT_EQ(store.load(), 0);
        store.change(5);
        EXPECT_TRUE(store.save());
    }
    // Checked after the last round, so that a later copy written over an earlier one would show.
    for (const auto& [ending, contents] : cases) {
        EXPECT_EQ(documents.read(store.file + ending), contents);
    }
}

TEST_P(DamagedSaveTest, AnEmptyFileIsNotDamaged) {
    documents.write(store.file, "");
    EXPECT_EQ(store.load(), 0);
    EXPECT_THAT(documentNames(), ElementsAre(store.file));
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSaveTest, ::testing::Values(containerStore, itemStore),
                         nameOf);

class SaveFileTest : public ::testing::Test, public test::TestServices {};

TEST_F(SaveFileTest, WithNoFileThereIsNothingToSetAsideOrToSayAboutIt) {
    SaveFile file("slot1.pondrelData");
    ::testing::internal::CaptureStderr();
    file.setAside();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(files().list({"", Root::Documents}), ElementsAre());
    EXPECT_TRUE(file.write("saved"));
}

} // namespace
} // namespace Pondrel
