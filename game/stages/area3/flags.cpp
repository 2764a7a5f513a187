/*
 * Holds the rules for judging the pool box, along with the starting levels and liquid heights of
 * another lock. A face's stored sequence is first filled out to all eight shapes and then compared
 * with the shapes it wants, and the box check does this for each face in the table.
 */
#include "game/stages/area3/corridor/bedroom/flags.h"
#include "game/stages/area3/poolTable/puzzle/flags.h"
#include "game/stages/area3/random_start.h"

#include "zarn/core/core.h"
#include "zarn/libs/random/random.h"

#include <algorithm>

namespace game::area3 {

const BoxFace& boxFace(std::string_view name) {
    for (const BoxFace& face : boxFaces) {
        if (face.name == name) return face;
    }
    return boxFaces.front();
}

Sequence storedSequence(const BoxFace& face) {
    Sequence sequence = zarn->flags().get(face.sequence).value_or(Sequence{});
    for (const std::string_view shape : boxShapes) sequence.try_emplace(std::string(shape), "off");
    return sequence;
}

// The match is exact: the right face wants heart and square, so heart, square and moon together
// fail at moon.
bool isMatched(const BoxFace& face, const Sequence& sequence) {
    return std::ranges::all_of(boxShapes, [&](std::string_view shape) {
        const bool isWanted = std::ranges::find(face.wanted, shape) != face.wanted.end();
        const auto found = sequence.find(std::string(shape));
        const bool isOn = found != sequence.end() && found->second == "on";
        return isOn == isWanted;
    });
}

bool areAllFacesMatched() {
    return std::ranges::all_of(
        boxFaces, [](const BoxFace& face) { return isMatched(face, storedSequence(face)); });
}

// A new draw is not stored here, so until the caller stores one, each call may give different
// levels.
Levels levelsOrNewDraw() {
    if (const auto stored = zarn->flags().get(currentScales)) return *stored;
    return drawUnlike(zodiacLevels,
                      [] { return Pondrel::random().inRange(lowestLevel, highestLevel); });
}

double liquidScale(int level, double full) {
    constexpr std::array<double, 6> belowTheTop{0.01, 0.17, 0.33, 0.49, 0.65, 0.82};
    if (level >= highestLevel) return full;
    // lowestLevel and anything under it give 0.01, and the next level up gives 0.17.
    return belowTheTop[static_cast<std::size_t>(std::max(level, lowestLevel) - lowestLevel)];
}

} // namespace game::area3
