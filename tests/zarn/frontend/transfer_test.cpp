/*
 * Plays a game through its menus against a local web server and checks what exporting and
 * importing does to slots, flags and files. The fixture points the upload and download addresses
 * at that server, so a test sets the server's answer first, then clicks, then calls finishRequests
 * and ticks before it looks at the result. exportAGame returns the body that was uploaded, and
 * tests hand it back as the answer to a download. The cases cover a round trip, refused answers,
 * typed input and an answer that comes too late.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "tests/support/web_server.h"
#include "zarn/core/core.h"
#include "zarn/core/exported_game.h"
#include "zarn/core/slot_image.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/clipboard/clipboard.h"
#include "zarn/locations/locations.h"
#include "zarn/theatre/theatre.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace adventure {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr const char* gameId = "K7Q2";
constexpr Flag<int> progress{"progress"};

/// Every file below a folder, with its contents.
std::map<fs::path, std::string> filesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

/// The game with a stand-in for the web service that keeps exported games.
class TransferTest : public ::testing::Test {
protected:
    TransferTest() : game(withService()) { declineFullScreen(); }

    /// The offer comes the first time that the menu opens over each slot.
    void declineFullScreen() {
        // With no popup open the comparison is simply false, so this can be called after a menu
        // opens whether or not the offer came.
        if (popup() == "enableFullscreen") game.play("click text:\"No\"");
    }

    test::GameOptions withService() const {
        const Json endpoints{{"upload", server.url("/up")}, {"download", server.url("/down")}};
        return {.resources = {{"game/config/endpoints.cfg", endpoints.dump()}}};
    }

    static std::optional<std::string> popup() { return zarn->frontend().getCurrentPopupName(); }

    /// Plays as far as the book in the lobby, with the lens in hand, and exports the game.
    std::string exportAGame() {
        server.answer("/up", gameId);
        // Place, item and flag are three separate kinds of state; the round trip looks for each of
        // them again in the other slot.
        game.play("goto area0\nsettle\nclick text:\"No\"\ngive magnifyingLens\ngoto "
                  "area0-book\nsettle\nset progress 5");
        game.play("key escape\nwait 300");
        declineFullScreen();
        game.play("click text:\"Load / New Game\"\nwait 300\nclick text:\"Export Game\"");
        game.finishRequests();
        game.tick(2);
        EXPECT_EQ(popup(), "gameExported");
        // The upload is the latest request at this point, so its body is the exported game.
        return server.requests().back().body;
    }

    /// Types an ID into the import popup of the load-game screen, and lets the answer come.
    void importInto(int slot, const std::string& id = gameId) {
        // It comes back to the load-game screen.
        zarn->load(slot, /*openMenu=*/true);
        declineFullScreen();
        game.play("wait 300\nclick text:\"Import Game\"\nwait 100");
        game.play("type " + id);
        game.play("click text:\"Import\"");
        game.finishRequests();
        game.tick(2);
    }

    // Members are built in the order of their declaration, so the server must stay above the game:
    // withService asks it for its addresses while the game is being built.
    test::WebServer server;
    test::TestGame game;
};

TEST_F(TransferTest, AnExportedGameResumesInAnotherSlot) {
    const std::string exported = exportAGame();
    game.play("click text:\"OK\"");
    server.answer("/down", exported);

    // Typed in small letters on purpose: the request checked below must carry the ID in capitals.
    importInto(2, "k7q2");
    game.play(
        "settle\nexpect stage area0-book\nexpect item magnifyingLens\nexpect flag progress 5");
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 2);
    EXPECT_TRUE(zarn->locations().hasAreaBeenVisited("area0"));
    EXPECT_EQ(server.requests().back().target, "/down?id=K7Q2");

    // A restart leaves nothing in memory, so the slot number and the flag must have been stored by
    // the import.
    game.restart();
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 2);
    EXPECT_EQ(zarn->flags().get(progress), 5);
}

TEST_F(TransferTest, TheExportPopupGivesTheIdAndAFailureSaysSo) {
    exportAGame();
    // A machine may have no working clipboard, so the caption is held to what the clipboard really
    // gives back: it must mention the clipboard exactly when the ID can be pasted.
    const bool isCopied = Pondrel::Clipboard::paste() == gameId;
    const auto texts = display().visibleTexts();
    const auto caption = std::ranges::find_if(
        texts, [](const auto& text) { return text->text().starts_with("ID: K7Q2\n"); });
    // Stops the test here if no caption was found, since the next line dereferences the iterator.
    ASSERT_NE(caption, texts.end());
    EXPECT_EQ((*caption)->text().find("clipboard") != std::string::npos, isCopied);
    game.play("click text:\"OK\"");

    // The body is the same good ID as before, so the status alone must make this a failure.
    server.answer("/up", "K7Q2", 500);
    game.play("click text:\"Export Game\"");
    game.finishRequests();
    game.tick(2);
    EXPECT_EQ(popup(), "notice");
    game.play("click text:\"OK\"");
}

TEST_F(TransferTest, TypingAnIdFiresNoShortcut) {
    game.play("click text:\"Load / New Game\"\nwait 300\nclick text:\"Import Game\"\nwait 100\n"
              "type cq\nkey escape\nwait 300");
    EXPECT_EQ(popup(), "importGame");
    EXPECT_EQ(zarn->frontend().getCurrentScreenName(), "loadGame");
}

TEST_F(TransferTest, ABrokenOrHostileRecordChangesNoFile) {
    game.play("goto area0\nsettle\nclick text:\"No\"\nset progress 3\nsave");
    // The flag holds the odd name just while the payload is taken and is set back before the
    // lambda returns, so the name travels in the record and not in the running game.
    const std::string hostile = [] {
        zarn->flags().set(slotImageFlag, "../../etc/passwd");
        const Json payload = zarn->exportGame().toPayload();
        zarn->flags().set(slotImageFlag, "");
        return payload.dump();
    }();
    // Three of the four come with status 200, so the contents must be refused too: a list where an
    // object belongs, or a number and a null where the other fields are text.
    const std::pair<std::string, int> replies[]{
        {R"({"time": 1, "data": {"flags": "", "inventory": "", "settings": ""}})", 200},
        {"[1,2,3]", 200},
        {"<html>Not found</html>", 404},
        {R"({"time": 1, "data": {"flags": "e30=", "inventory": 7, "settings": null}})", 200}};
    for (const auto& [body, status] : replies) {
        // Saving before both snapshots puts the running state on disk, so a difference between
        // them comes from the import and not from a save that was still due.
        zarn->save();
        const auto before = filesIn(game.documents.path());
        server.answer("/down", body, status);
        importInto(1);
        EXPECT_EQ(popup(), "notice") << body;
        EXPECT_EQ(zarn->flags().get(progress), 3) << body;
        game.play("click text:\"OK\"");
        zarn->save();
        auto after = filesIn(game.documents.path());
        // The count has to be compared before the loop, because after[path] adds an empty entry
        // for a file that is gone.
        EXPECT_EQ(after.size(), before.size()) << body;
        for (auto& [path, contents] : before) {
            // Slot 1 is loaded and saved again between the snapshots, so its own file may differ;
            // the flag check above covers its contents.
            if (path.filename() == "slot1.pondrelData") continue;
            EXPECT_EQ(after[path], contents) << path << " after " << body;
        }
    }

    // A sound game with a name that is not a thumbnail's: it comes in, and the name is never used.
    const auto before = filesIn(game.documents.path());
    server.answer("/down", hostile);
    importInto(2);
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 2);
    EXPECT_FALSE(slotImage(2));
    for (const auto& [path, contents] : filesIn(game.documents.path())) {
        if (!before.contains(path)) {
            EXPECT_THAT(path.string(), HasSubstr("slot2")) << path;
        }
    }
}

TEST_F(TransferTest, AnAnswerThatComesAfterTheSlotHasChangedIsDropped) {
    const std::string exported = exportAGame();
    game.play("click text:\"OK\"");
    // Holds the answer back until slot 4 is loaded. It is atomic because the handler polls it
    // while the test goes on.
    std::atomic<bool> isLate = false;
    server.handle("/down", [&](const test::WebRequest&) {
        while (!isLate) std::this_thread::sleep_for(1ms);
        return test::WebReply{exported};
    });
    zarn->load(3, /*openMenu=*/true);
    declineFullScreen();
    // importInto won't do here: it calls finishRequests before it returns, while the answer is
    // still held back.
    game.play("wait 300\nclick text:\"Import Game\"\ntype K7Q2\nclick text:\"Import\"");
    zarn->load(4, /*openMenu=*/true);
    isLate = true;
    game.finishRequests();
    game.tick(2);
    EXPECT_EQ(zarn->getCurrentSlotIndex(), 4);
    // The record carries progress 5, so a value in slot 4 or in slot 3, where the import was
    // begun, would show that the late answer was used.
    EXPECT_FALSE(zarn->flags().get(progress));
    EXPECT_FALSE(zarn->flags().get(progress, 3));
}

} // namespace
} // namespace adventure
