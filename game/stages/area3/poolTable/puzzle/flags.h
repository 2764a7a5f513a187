#pragma once

#include "game/script.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace game::area3 {

/// The shapes on every face, in the order of the ways in which they slide out when switched on:
/// up, and then round clockwise.
inline constexpr std::array<std::string_view, 8> boxShapes{
    "triangle", "pentagon", "heart", "moon", "square", "circle", "hexagon", "star"};

/// A face of the pool box: each of its eight shapes, by name, is "on" or "off".
using Sequence = std::map<std::string, std::string>;

/// All four faces match the table, and the box stands open.
constexpr Flag<bool> allSequencesCorrect{"area3-poolTable-puzzle", "allSequencesCorrect"};

/// One face of the box, with what it keeps and what it wants.
struct BoxFace {
    std::string_view name;
    Flag<Sequence> sequence;
    /// Whether the face matched at its last switch.
    Flag<bool> isCorrect;
    /// The shapes that are to be on; all others are off.
    std::array<std::string_view, 4> wanted;
};

/// The faces as they are numbered by their brass diamonds, one to four, each wanting the balls
/// that touch the cushion with as many diamonds.
inline constexpr std::array<BoxFace, 4> boxFaces{{
    {"top",
     {"area3-poolTable-puzzle-top", "currentSequence"},
     {"area3-poolTable-puzzle-top", "sequenceCorrect"},
     {"triangle", "moon", "star"}},
    {"right",
     {"area3-poolTable-puzzle-right", "currentSequence"},
     {"area3-poolTable-puzzle-right", "sequenceCorrect"},
     {"heart", "square"}},
    {"bottom",
     {"area3-poolTable-puzzle-bottom", "currentSequence"},
     {"area3-poolTable-puzzle-bottom", "sequenceCorrect"},
     {"pentagon", "heart", "circle", "star"}},
    {"left",
     {"area3-poolTable-puzzle-left", "currentSequence"},
     {"area3-poolTable-puzzle-left", "sequenceCorrect"},
     {"triangle", "moon", "hexagon"}},
}};

/// The face of that name; the top one for a name that is none of them.
const BoxFace& boxFace(std::string_view name);
/// The face's sequence, with every shape that it lacks filled in as off.
Sequence storedSequence(const BoxFace& face);
bool isMatched(const BoxFace& face, const Sequence& sequence);
/// Every face matches as it is stored.
bool areAllFacesMatched();

} // namespace game::area3
