/*
 * Checks, downloads and looks up the list of splash puzzles, and keeps the player's place in it.
 * Text from any source passes through parsePuzzleList, which hands each entry to the reader for
 * its type; the readers refuse whatever the puzzle classes could not draw or the player could not
 * enter. A download is stored as raw text once it has passed, and puzzleAt parses it again on
 * every call. Progress is a separate file that holds a position counted from 1.
 */
#include "zarn/libs/kelpo/puzzle_list.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/net/http.h"
#include "zarn/libs/kelpo/config.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace kelpo {
namespace {

namespace json = engine::json;
using engine::Json;
using Pondrel::files;

constexpr int maxRings = 7;
// With grid elements 32 apart and 20 wide, twelve columns span 11 * 32 + 20 = 372 and eight rows
// 244, before strokes and frame.
constexpr GridSize largestGrid{12, 8};
constexpr std::size_t maxListBytes = 1 << 20;

const engine::FilePath fetchedList{"puzzles.json", engine::Root::Temporary};
const engine::FilePath progressFile{"kelpo.dat", engine::Root::Documents};

/// What is not a number is -1, which no puzzle accepts.
std::vector<int> numbersIn(const Json::array_t& list) {
    std::vector<int> numbers;
    for (const Json& element : list) numbers.push_back(json::as<int>(element).value_or(-1));
    return numbers;
}

std::vector<int> requiredSequence(const Json& entry) {
    return numbersIn(json::elements(json::at(entry, "requiredSequence")));
}

/// Whether each number can be entered: it is one of `count` things, and is asked for only once.
bool canBeEntered(const std::vector<int>& sequence, int count) {
    // The set is sorted, so its ends are the smallest and greatest numbers; the test for emptiness
    // must come before they are read. With a count of 4, {2, 4, 1} passes, while {2, 2}, {0, 1}
    // and {5} do not. A sequence may leave some things out.
    const std::set<int> different(sequence.begin(), sequence.end());
    return !sequence.empty() && different.size() == sequence.size() && *different.begin() >= 1 &&
           *different.rbegin() <= count;
}

bool areQuarterTurns(const std::vector<int>& angles, GridSize size, int greatest) {
    // `greatest` is the last angle that the puzzle can reach: 270 for tiles that turn all the way
    // round, 90 for bars that only switch. The -1 of an unreadable number fails here too.
    return angles.size() == size.count() && std::ranges::all_of(angles, [&](int angle) {
               return angle >= 0 && angle <= greatest && angle % 90 == 0;
           });
}

std::optional<GridSize> readGridSize(const Json& entry) {
    // Both sides start at 0, so one that the entry does not set is refused below.
    GridSize size;
    json::read(entry, "columns", size.columns);
    json::read(entry, "rows", size.rows);
    if (size.columns < 1 || size.columns > largestGrid.columns) return std::nullopt;
    if (size.rows < 1 || size.rows > largestGrid.rows) return std::nullopt;
    return size;
}

/// A list of columns as one list, row by row; empty when it is not of that size.
Json::array_t rowByRow(const Json& columns, GridSize size) {
    // Turns columns into rows: for 3 columns and 2 rows, {a, b}, {c, d}, {e, f} becomes a, c, e,
    // b, d, f. Each column's length is checked before it is indexed.
    const auto isOfLength = [](const Json& list, int length) {
        return std::ssize(json::elements(list)) == length;
    };
    if (!isOfLength(columns, size.columns)) return {};
    Json::array_t cells;
    for (int row = 0; row < size.rows; ++row) {
        for (const Json& column : columns) {
            if (!isOfLength(column, size.rows)) return {};
            cells.push_back(column[row]);
        }
    }
    return cells;
}

std::optional<PuzzleEntry> readConcentric(const Json& entry) {
    const Json& shape = json::at(entry, "shape");
    ConcentricEntry puzzle{shape == "circle", json::get<int>(entry, "rings").value_or(0),
                           requiredSequence(entry)};
    // Only the upper bound is tested here. Zero or fewer rings fail in canBeEntered, since no
    // number is then both at least 1 and within the count.
    if ((!puzzle.isCircle && shape != "rectangle") || puzzle.rings > maxRings) return std::nullopt;
    if (!canBeEntered(puzzle.requiredSequence, puzzle.rings)) return std::nullopt;
    return puzzle;
}

std::optional<PuzzleEntry> readKeypad(const Json& entry, GridSize size) {
    const Json& action = json::at(entry, "action");
    KeypadEntry puzzle{action == "swipe", size, requiredSequence(entry)};
    if (!puzzle.isSwipe && action != "tap") return std::nullopt;
    if (!canBeEntered(puzzle.requiredSequence, size.columns * size.rows)) return std::nullopt;
    return puzzle;
}

std::optional<PuzzleEntry> readPattern(const Json& entry, GridSize size) {
    PatternEntry puzzle{.size = size,
                        .requiredAngles =
                            numbersIn(rowByRow(json::at(entry, "requiredSequence"), size))};
    for (const Json& symbol : rowByRow(json::at(entry, "grid"), size)) {
        puzzle.symbols.push_back(json::as<std::string>(symbol).value_or(""));
    }
    // A grid of the wrong size has come back from rowByRow as an empty list, and wrongly sized
    // angles fail on their count. A symbol that is not a string is kept as a blank, so the tile
    // still has its place.
    if (puzzle.symbols.empty() || !areQuarterTurns(puzzle.requiredAngles, size, 270))
        return std::nullopt;
    return puzzle;
}

std::optional<PuzzleEntry> readShape(const Json& entry, GridSize size) {
    ShapeEntry puzzle{size, requiredSequence(entry)};
    // Unlike a pattern's, these angles are a flat list already, in the row order in which newGrid
    // makes the buttons.
    if (!areQuarterTurns(puzzle.requiredAngles, size, 90)) return std::nullopt;
    return puzzle;
}

std::optional<PuzzleEntry> readEntry(const Json& entry) {
    const Json& type = json::at(entry, "type");
    // Rings have no columns or rows, so this type is settled before a grid size is demanded.
    if (type == "concentric") return readConcentric(entry);
    const auto size = readGridSize(entry);
    if (size && type == "keypad") return readKeypad(entry, *size);
    if (size && type == "pattern") return readPattern(entry, *size);
    if (size && type == "shape") return readShape(entry, *size);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<PuzzleEntry>> parsePuzzleList(std::string_view text) {
    const auto list = json::parse(text);
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<PuzzleEntry> puzzles;
    for (const Json& entry : *list) {
        const auto puzzle = readEntry(entry);
        // One bad entry refuses the whole list. Skipping it would move later puzzles to other
        // positions, and saved progress would point to the wrong one.
        if (!puzzle) return std::nullopt;
        puzzles.push_back(*puzzle);
    }
    return puzzles;
}

void fetchPuzzleList(const engine::Owner& owner, const std::string& url, engine::Callback onDone) {
    const auto keepIfSound = [onDone = std::move(onDone)](const engine::HttpResponse& response) {
        const bool isSound = response.isSuccess() && parsePuzzleList(response.body);
        if (!isSound || !files().write(fetchedList, response.body)) {
            engine::logWarning("The list of splash puzzles could not be fetched");
        }
        // Called after the write, so that puzzleAt can already find the new list.
        onDone();
    };
    Pondrel::platform().http().get(owner, url, keepIfSound, {.maxBytes = maxListBytes});
}

int readProgress() {
    const std::string text = files().read(progressFile).value_or("");
    int position = 1;
    // Without a number that fits, from_chars leaves position at 1. A stored 0 or -3 is raised to 1
    // below, as puzzleAt subtracts one to get an index.
    std::from_chars(text.data(), text.data() + text.size(), position);
    return std::max(position, 1);
}

void writeProgress(int position) {
    if (!files().write(progressFile, std::to_string(position))) {
        engine::logWarning("The same splash puzzle will be offered again");
    }
}

std::optional<PuzzleEntry> puzzleAt(int position) {
    for (const engine::FilePath& file : {fetchedList, {resourceFolder + "data/puzzles.json"}}) {
        const auto list = parsePuzzleList(files().read(file).value_or(""));
        if (!list) continue;
        // The shipped list stands in for an unusable fetched one, not for its end: position 3 in a
        // fetched list of two gives nothing.
        if (position > std::ssize(*list)) break;
        return (*list)[position - 1];
    }
    return std::nullopt;
}

} // namespace kelpo
