/*
 * Plays the splash screen and its puzzles with simulated time and touches. A test writes the
 * puzzle's position to kelpo.dat, opens it, touches it, and reads the position offered next: one
 * higher if the puzzle was solved, the same if it failed. Puzzles come from puzzles.json in the
 * temporary folder when that holds a sound list, otherwise from the bundled one. The later tests
 * cover that choice, early destruction and the entries the parser refuses.
 */
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/window/window.h"
#include "tests/support/test_services.h"
#include "tests/support/web_server.h"
#include "zarn/libs/kelpo/core.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

using engine::Point;
using Event = Kelpo::Event;

const std::vector<Event> wholeLife{Event::WillBuild, Event::DidBuild, Event::WillShow,
                                   Event::DidShow,   Event::WillHide, Event::DidHide};
constexpr const char* oneRing =
    R"([{"type": "concentric", "shape": "circle", "rings": 1, "requiredSequence": [1]}])";

class KelpoTest : public ::testing::Test, protected test::TestServices {
protected:
    // Replaces any earlier splash, so one test can run several starts. Requests are finished here,
    // which means a list from the web service has been dealt with before the test goes on.
    void start() {
        heard.clear();
        splash.emplace();
        splash->build(config, [this](Event event) { heard.push_back(event); });
        finishRequests();
    }

    // Starts at the given position, waits for the splash to show, then clicks a little above the
    // centre to bring up the puzzle.
    void open(int position) {
        documents.write("kelpo.dat", std::to_string(position));
        start();
        wait(1200ms);
        click(at({0, -20}));
    }

    /// Lets the splash end, and gives the position that the next start will offer.
    int finish() {
        EXPECT_TRUE(waitUntil([this] { return !splash->isActive(); }, 10s));
        EXPECT_EQ(heard, wholeLife);
        return readProgress();
    }

    static Point at(Point offset) { return Pondrel::display().screen().centre() + offset; }
    /// Columns and rows count from the middle of the grid.
    static Point cell(double column, double row) { return at(Point{column, row} * 32); }

    // Only the listed points are visited, with nothing in between, so a path must name each
    // element it is meant to touch.
    void drag(const std::vector<Point>& path) {
        pressMouse(path.front());
        for (const Point point : path) moveMouse(point);
        releaseMouse();
    }

    Config config = Config::read();
    std::vector<Event> heard;
    // Declared after the list of events, so it is destroyed first and its callback can't reach a
    // list that is gone.
    std::optional<Kelpo> splash;
};

TEST_F(KelpoTest, RunsItsTimelineOnceWhateverItShows) {
    start();
    wait(1700ms);
    // These two checks place DidShow between 1700 and 1850 ms after the start.
    EXPECT_EQ(heard.back(), Event::WillShow);
    wait(150ms);
    EXPECT_EQ(heard.back(), Event::DidShow);
    EXPECT_EQ(finish(), 1);

    config.text.subtitle.clear();
    start();
    finish();

    config.animated = false;
    config.screenshot.enabled = true;
    start();
    finish();
    EXPECT_TRUE(exists(documents.path() / "splash-1280x720.jpg"));
    EXPECT_EQ(engine().diagnostics().missing(), std::set<std::string>());

    moveMouse({5, 5});
    EXPECT_FALSE(engine().window().isPointerVisible());
}

TEST_F(KelpoTest, ConcentricRingsMustBeTakenInOrder) {
    open(1);
    // The same three rings are taken from the outside in, which fails, and then from the centre
    // out, which solves the puzzle and moves the position from 1 to 2.
    drag({at({55, 0}), at({35, 0}), at({0, 0})});
    EXPECT_EQ(finish(), 1);

    open(1);
    drag({at({0, 0}), at({35, 0}), at({55, 0})});
    EXPECT_EQ(finish(), 2);
}

TEST_F(KelpoTest, KeypadJudgesASwipeAtItsEndAndTapsAtTheirNumber) {
    open(2);
    // Releasing after two of the five keys is judged at once as a wrong answer.
    drag({cell(-2, -1), cell(-1, 0)});
    EXPECT_EQ(finish(), 2);

    open(2);
    drag({cell(-2, -1), cell(-1, 0), cell(0, 1), cell(1, 0), cell(2, -1)});
    EXPECT_EQ(finish(), 3);

    open(6);
    // The second tap on cell (-1, 0) doesn't count, so five clicks make only four keys and nothing
    // is judged yet. The wait shows that a begun answer isn't timed out, and the last click
    // supplies the fifth key.
    for (const Point key : {cell(-1, -1), cell(-1, 0), cell(-1, 0), cell(-1, 1), cell(0, 1)})
        click(key);
    wait(10s);
    click(cell(1, 1));
    EXPECT_EQ(finish(), 7);
}

TEST_F(KelpoTest, PatternFailsOnlyWhenLeftAlone) {
    const auto turnAll = [this] {
        for (const Point tile :
             {cell(-0.5, -0.5), cell(0.5, -0.5), cell(-0.5, 0.5), cell(0.5, 0.5)})
            click(tile);
        wait(200ms);
    };
    open(4);
    turnAll();
    // One turn of each tile is wrong, yet it fails only once the puzzle has been left idle. In the
    // second run another round of turns is still accepted and solves it.
    EXPECT_EQ(finish(), 4);

    open(4);
    turnAll();
    turnAll();
    EXPECT_EQ(finish(), 5);
}

TEST_F(KelpoTest, ShapeFlipsABarAtEachRelease) {
    // Of the two answers, one is met by the first flip and the other only by flipping back.
    std::multiset<int> positions;
    for (const std::string angle : {"0", "90"}) {
        temporary.write("puzzles.json",
                        R"([{"type": "shape", "rows": 1, "columns": 1, "requiredSequence": [)" +
                            angle + "]}]");
        open(1);
        click(cell(0, 0));
        // A multiset, because the test fixes only that one angle is solved and the other isn't,
        // not which of them.
        positions.insert(finish());
    }
    EXPECT_EQ(positions, (std::multiset{1, 2}));
}

TEST_F(KelpoTest, ATouchThatBeginsOffEveryElementSelectsNothing) {
    // Each path would solve its puzzle if the touch were taken where it first crosses an element.
    // The corner of a square key is on its outline but outside the circle that counts.
    const std::pair<int, std::vector<Point>> cases[]{
        {1, {at({50, 50}), at({0, 0}), at({35, 0}), at({55, 0})}},
        {2, {cell(-1.5, -1), cell(-2, -1), cell(-1, 0), cell(0, 1), cell(1, 0), cell(2, -1)}},
        {6,
         {cell(-1, -1) + Point{9, 9}, cell(-1, -1), cell(-1, 0), cell(-1, 1), cell(0, 1),
          cell(1, 1)}}};
    for (const auto& [position, path] : cases) {
        open(position);
        drag(path);
        EXPECT_EQ(finish(), position) << "it fails as untouched";
    }
}

TEST_F(KelpoTest, AFailedPuzzleCannotBeSolvedAsItFades) {
    temporary.write("puzzles.json", oneRing);
    open(1);
    // Goes just past the idle limit, when the puzzle has failed but is still on the screen. The
    // click on the centre would have solved it a moment earlier.
    wait(config.puzzle.idleTimer + 100ms);
    click(at({}));
    EXPECT_EQ(finish(), 1);
}

TEST_F(KelpoTest, KeepsOnlyASoundListFromTheWebService) {
    test::WebServer server;
    config.puzzleURL = server.url("/list");
    server.answer("/list", oneRing);
    start();
    // The fetched list has a single puzzle, so an empty second place proves that it is used
    // instead of the bundled list.
    EXPECT_FALSE(puzzleAt(2));

    server.answer("/list", "[]", 500);
    start();
    server.answer("/list", "<html>Sign in to the hotel's network</html>");
    start();
    // Neither the answer with status 500 nor the page that isn't JSON may replace the stored list.
    EXPECT_EQ(temporary.read("puzzles.json"), oneRing);

    temporary.write("puzzles.json", "rubbish");
    EXPECT_TRUE(puzzleAt(2)) << "the bundled list serves";
}

TEST_F(KelpoTest, NothingFiresOnceItIsGone) {
    open(3);
    click(cell(0, 0.5));
    splash->destroy();
    const auto heardByThen = heard;
    wait(10s);
    EXPECT_EQ(heard, heardByThen);

    test::WebServer server;
    server.answer("/list", oneRing);
    config.puzzleURL = server.url("/list");
    // Built directly and not through start(), which would finish the request before destroy(). The
    // answer has to arrive after the splash is gone, and it must neither write the list nor put
    // anything on the display.
    splash.emplace().build(config, {});
    splash->destroy();
    finishRequests();
    EXPECT_FALSE(Pondrel::files().exists({"puzzles.json", engine::Root::Temporary}));
    EXPECT_EQ(Pondrel::display().root()->numChildren(), 0u);
}

TEST_F(KelpoTest, RefusesEntriesThatCannotBePlayed) {
    // The entries are readable JSON, but each asks for something that can't be played, such as
    // three steps on two rings, the same key twice, an angle of 45, or a 2 by 1 pattern whose grid
    // has one tile.
    for (
        const std::string entry :
        {R"({"type": "../core", "rows": 1, "columns": 1, "requiredSequence": [0]})",
         R"({"type": "concentric", "shape": "circle", "rings": 1000000, "requiredSequence": [1]})",
         R"({"type": "concentric", "shape": "circle", "rings": 2, "requiredSequence": [1, 2, 3]})",
         R"({"type": "keypad", "action": "tap", "rows": 2, "columns": 2, "requiredSequence": [1, 1]})",
         R"({"type": "shape", "rows": 9999, "columns": 9999, "requiredSequence": []})",
         R"({"type": "shape", "rows": 1, "columns": 2, "requiredSequence": [0, 45]})",
         R"({"type": "pattern", "rows": 2, "columns": 1, "grid": [["+"]], "requiredSequence": [[0, 0]]})"}) {
        EXPECT_FALSE(parsePuzzleList("[" + entry + "]")) << entry;
    }

    documents.write("kelpo.dat", "soon");
    // Progress that isn't a number counts as the first position.
    EXPECT_EQ(readProgress(), 1);
}

} // namespace
} // namespace kelpo
