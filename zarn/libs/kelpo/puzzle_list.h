#pragma once

#include "engine/base/owner.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelpo {

struct GridSize {
    int columns = 0;
    int rows = 0;

    std::size_t count() const { return static_cast<std::size_t>(columns) * rows; }
};

/// Rings are numbered from 1, innermost first.
struct ConcentricEntry {
    bool isCircle = true;
    int rings = 0;
    std::vector<int> requiredSequence{};
};

/// Buttons are numbered from 1, row by row.
struct KeypadEntry {
    bool isSwipe = true;
    GridSize size{};
    std::vector<int> requiredSequence{};
};

/// The symbols and the angles are held row by row, although the file lists them by column.
struct PatternEntry {
    GridSize size{};
    std::vector<std::string> symbols{};
    std::vector<int> requiredAngles{};
};

struct ShapeEntry {
    GridSize size{};
    std::vector<int> requiredAngles{};
};

using PuzzleEntry = std::variant<ConcentricEntry, KeypadEntry, PatternEntry, ShapeEntry>;

/// Nothing unless the text is a list in which every entry is a puzzle of a known type that fits
/// on the screen and can be solved.
std::optional<std::vector<PuzzleEntry>> parsePuzzleList(std::string_view text);

/// Downloads the list and keeps it if it is sound. `onDone` is called whatever happens.
void fetchPuzzleList(const engine::Owner& owner, const std::string& url, engine::Callback onDone);

/// The place in the list, from 1, of the puzzle that the player has reached.
int readProgress();
void writeProgress(int position);

/// From the fetched list, or else the one that ships with the game; nothing past its end.
std::optional<PuzzleEntry> puzzleAt(int position);

} // namespace kelpo
