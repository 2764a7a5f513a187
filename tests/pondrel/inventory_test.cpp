/*
 * Checks an item store through its pickups, drops, imports and saved file. A store writes Base64
 * until it meets plain JSON, from a file or an import, and from then on it stays plain. Items keep
 * a count and the time of their first pickup, and that time also orders the list.
 */
#include "zarn/libs/inventory/inventory.h"

#include "engine/base/encoding.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using ::testing::ElementsAre;

class ItemStoreTest : public ::testing::Test, public test::TestServices {
protected:
    // Initialised after the TestServices base, so the services are already running when the store
    // is loaded.
    ItemStore& store = inventory().loadInventory("slot1");
};

TEST_F(ItemStoreTest, RemembersADroppedItemAndWhenItWasFirstPickedUp) {
    store.pickupItem("key");
    wait(2s);
    store.pickupItem("coin", 2);
    // Dropping 5 of 1 stops at zero, and the entry stays with its time. Dropping an item that was
    // never held adds no entry.
    store.dropItem("key", 5);
    store.dropItem("never");
    EXPECT_THAT(store.getItemList(), ElementsAre("coin"));
    EXPECT_TRUE(store.hasItemBeenPickedUp("key"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(engine::decodeBase64(documents.read("slot1.pondrelInventory")),
              R"({"coin":{"count":2,"time":1700000002},"key":{"count":0,"time":1700000000}})");

    store.pickupItem("key");
    // The key regains its old place before the coin because its time is still 1700000000, not that
    // of the second pickup.
    EXPECT_THAT(store.getItemList(), ElementsAre("key", "coin"));
    EXPECT_EQ(store.countItems(), 3);
    // The third argument forgets the item altogether, although dropping 1 of 2 would have left
    // one.
    store.dropItem("coin", 1, true);
    EXPECT_FALSE(store.hasItemBeenPickedUp("coin"));
}

TEST_F(ItemStoreTest, AnImportOfTheWrongShapeChangesNothing) {
    store.pickupItem("key");
    // Each text is tried both plain and encoded. The last one has the right shape, but its count
    // is too large to hold.
    for (const char* text :
         {"", "7", "[1]", R"({"a":1})", R"({"a":{"count":"x"}})", R"({"a":{"count":1e30}})"}) {
        EXPECT_FALSE(store.importItems(text)) << text;
        EXPECT_FALSE(store.importItems(engine::encodeBase64(text))) << text;
    }
    EXPECT_THAT(store.getItemList(), ElementsAre("key"));
    EXPECT_TRUE(store.importItems(engine::encodeBase64("[]")));
    // An import replaces the items instead of adding to them, so an empty list empties the store.
    EXPECT_EQ(store.countItems(), 0);
}

TEST_F(ItemStoreTest, APlainFileStaysPlainAndRefusesBase64) {
    documents.write("slot1.pondrelInventory", R"({"key": {"time": 5, "count": 1}})");
    store.load();
    EXPECT_TRUE(store.isEncodingDisabled());
    // Loading has already rewritten the file: the spaces are gone and the fields are sorted.
    EXPECT_EQ(documents.read("slot1.pondrelInventory"), R"({"key":{"count":1,"time":5}})");

    const std::string encoded = engine::encodeBase64(R"({"coin":{"count":3}})");
    EXPECT_FALSE(store.canImport(encoded));
    EXPECT_FALSE(store.importItems(encoded));
    EXPECT_EQ(store.exportItems(), R"({"key":{"count":1,"time":5}})");
    EXPECT_TRUE(store.importItems(R"({"coin":{"count":3}})"));
    // The imported entry has no time, so it gets 0.
    EXPECT_EQ(store.exportItems(), R"({"coin":{"count":3,"time":0}})");
}

TEST_F(ItemStoreTest, AnImportInPlainJsonWaitsForTheSaveToBeWrittenPlain) {
    EXPECT_TRUE(store.importItems(R"({"key": {"time": 5, "count": 1}})"));
    EXPECT_TRUE(store.isEncodingDisabled());
    EXPECT_TRUE(documents.read("slot1.pondrelInventory").empty()) << "nothing written yet";
    ASSERT_TRUE(store.save());
    EXPECT_EQ(documents.read("slot1.pondrelInventory"), R"({"key":{"count":1,"time":5}})");
}

TEST_F(ItemStoreTest, AnAbsentFileOrStoreFallsBackQuietly) {
    store.pickupItem("key");
    store.load();
    EXPECT_FALSE(store.isLoaded());
    EXPECT_TRUE(store.isItemCurrentlyHeld("key"));
    EXPECT_EQ(&inventory().getInventory("slot1"), &store);
    // An unknown name gives the default inventory and doesn't create a store, as the next check
    // confirms.
    EXPECT_EQ(&inventory().getInventory("slot2"), &inventory());
    EXPECT_FALSE(inventory().inventoryExists("slot2"));
}

} // namespace
} // namespace Pondrel
