/*
 * Follows a promotion from the service's list, through its picture, to the overlay and the link a
 * click opens. init() fetches the list, show() fetches the picture and puts up the overlay, and a
 * promotion that has been shown is recorded so that it isn't shown again. The picture is a plain
 * red rectangle, which lets the tests find it by looking at pixels.
 */
#include "zarn/libs/promo/promo.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/system/system.h"
#include "tests/pondrel/web_test.h"

namespace Pondrel {
namespace {

using engine::Json;
using engine::Root;
using ::testing::ElementsAre;

class PromoTest : public test::WebTest {
protected:
    PromoTest() {
        // Draws the picture with the engine itself and serves the saved file, so the tests need no
        // image of their own.
        const engine::Owned<engine::Shape> red = display().newRect({}, {50, 50}, {40, 20});
        red->setFillColour({1, 0, 0});
        EXPECT_TRUE(display().save({red}, {"red.png", Root::Caches}));
        server.answer("/promo/sequel.png", caches.read("red.png"));
        offer("sequel.png", link);
    }

    // Lists two promotions for different games. Only "sequel" carries the id "ours" that start()
    // passes, so "other" must be left out.
    static std::string config(const std::string& image, const std::string& address) {
        const auto promotionFor = [&](const char* game) {
            return Json{{"ids", {{game, true}}}, {"image", image}, {"stores", {{"itch", address}}}};
        };
        return Json{
            {"promotions", {{"other", promotionFor("theirs")}, {"sequel", promotionFor("ours")}}}}
            .dump();
    }

    void offer(const std::string& image, const std::string& address) {
        server.answer("/promo/config.json", config(image, address));
    }

    void start(bool isDisabled = false) {
        promo().init({.disabled = isDisabled, .id = "ours", .url = server.url("/promo")});
        finishRequests();
    }

    // The wait comes after the picture has arrived and gives the overlay time to appear fully.
    // isRedAt() compares exact colours, which a half faded picture would not match.
    void show() {
        promo().show();
        finishRequests();
        wait(600ms);
    }

    /// A point of the screen, given as parts of its width and height.
    static engine::Point at(double across, double down) {
        return {display().screen().contentWidth() * across,
                display().screen().contentHeight() * down};
    }

    static bool isRedAt(engine::Point point) {
        // Screenshots are addressed in pixels, so the content position has to be converted first.
        const auto [x, y] = display().screen().contentToPixel(point);
        return display().screenshot().pixel(static_cast<int>(x), static_cast<int>(y)) ==
               engine::Rgba{1, 0, 0};
    }

    const std::string link = "https://example.org/sequel";
};

TEST_F(PromoTest, IsShownOnceAndOpensTheLinkForItsStore) {
    start();
    show();
    EXPECT_TRUE(isRedAt(at(0.14, 0.86)));
    // Together with the line above, this places the picture's left edge between 11 and 14
    // hundredths of the screen's width.
    EXPECT_FALSE(isRedAt(at(0.11, 0.86)));
    // The click lands beside the picture and still opens the link, but the second one, made while
    // the overlay is closing, doesn't open it again.
    click(at(0.05, 0.5));
    click(at(0.05, 0.5));
    EXPECT_THAT(engine().system().openedUrls(), ElementsAre(link));
    wait(300ms);
    EXPECT_FALSE(promo().isShowing());
    // The record is kept under the promotion's name, and after the restart it stops the same one
    // from appearing.
    EXPECT_EQ(documents.read("pondrel.pondrelPromo"), R"({"sequel":true})");

    restart();
    start();
    show();
    EXPECT_FALSE(promo().isShowing());
}

TEST_F(PromoTest, TheCloseButtonOpensNothing) {
    start();
    show();
    ASSERT_TRUE(promo().isShowing());
    click(at(0.87, 0.14));
    wait(300ms);
    EXPECT_FALSE(promo().isShowing());
    EXPECT_THAT(engine().system().openedUrls(), ElementsAre());
}

TEST_F(PromoTest, NoScalePutsTheCloseButtonOutOfReach) {
    Json huge = Json::parse(config("sequel.png", link));
    // At this size the picture would push a button fixed to its corner far off the screen; the
    // button must stay within reach near the screen's own corner.
    huge["promotions"]["sequel"]["scale"] = 1e9;
    server.answer("/promo/config.json", huge.dump());
    start();
    show();
    click(at(0.98, 0.02));
    wait(300ms);
    EXPECT_FALSE(promo().isShowing());
    EXPECT_THAT(engine().system().openedUrls(), ElementsAre());
}

TEST_F(PromoTest, TheServiceChoosesNeitherALocalPathNorAProgramToRun) {
    server.answer("/promo/in/folder.png", caches.read("red.png"));
    offer("in/folder.png", "file:///etc/passwd");
    start();
    show();
    // The image name from the list contains a folder, but the download is stored under one fixed
    // name. Below, a click doesn't open the file: address.
    EXPECT_THAT(namesWith("", Root::Temporary), ElementsAre("pondrelPromo.image"));
    click(at(0.5, 0.5));
    EXPECT_THAT(engine().system().openedUrls(), ElementsAre());
}

TEST_F(PromoTest, DisabledItStillFetchesTheListButOnTheConsoleItFetchesNothing) {
    start(true);
    show();
    EXPECT_FALSE(promo().isShowing());
    EXPECT_EQ(documents.read("pondrelPromo.config"), config("sequel.png", link));

    restartAs("console");
    start();
    EXPECT_EQ(promo().getStore(), "nx64");
    // The count covers the whole test. Its one request is the list fetched while disabled, so
    // show() asked for no picture then, and the console start added nothing.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(PromoTest, AListThatDoesNotArriveShowsNothing) {
    for (const auto& [url, timeout] : troubles(config("sequel.png", link), "/config.json")) {
        promo().init({.id = "ours", .url = url, .timeout = timeout});
        finishRequests();
        promo().show();
        // Without a list the library never counts as initiated, so show() has nothing to put up.
        EXPECT_FALSE(promo().isInitiated() || promo().isShowing()) << url;
    }
}

TEST_F(PromoTest, APictureThatDoesNotArriveLeavesNoOverlayAndIsNotCounted) {
    for (const auto& [url, timeout] : troubles(caches.read("red.png"), "/sequel.png")) {
        // start() supplies a good list, and the second init() then changes the address. show()
        // runs before any new request has finished, so the list is still there and only the
        // picture goes missing.
        start();
        promo().init({.url = url, .timeout = timeout});
        promo().setID("ours");
        promo().show();
        // The overlay is up while the picture is awaited and has to be taken down once that fails.
        EXPECT_TRUE(promo().isShowing()) << url;
        finishRequests();
        EXPECT_FALSE(promo().isShowing()) << url;
    }
    // Nothing was recorded as shown, so the promotion can still appear at a later start.
    EXPECT_THAT(namesWith("pondrel.pondrelPromo"), ElementsAre());
}

} // namespace
} // namespace Pondrel
