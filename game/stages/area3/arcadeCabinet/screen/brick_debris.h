#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"

#include <vector>

namespace game::area3 {

/// The squares that burst from a struck brick, each over its shadow. The stage's physics throws
/// them about; they fade as they fall, and go once they have faded or dropped off the screen.
class BrickDebris {
public:
    /// As many squares of the brick's colour as the particle settings ask for, and none when
    /// particles are off.
    void burstFrom(const engine::Shape& brick, const engine::Handle<engine::Group>& parent);
    /// Fades each square a step and lays its shadow under it; lets go of those that have faded
    /// or left `screen`.
    void update(const engine::Bounds& screen);
    void clear() { _pieces.clear(); }

private:
    struct Piece {
        engine::Owned<engine::Shape> square;
        engine::Owned<engine::Shape> shadow;
        double fadeSpeed = 0;
    };

    std::vector<Piece> _pieces;
};

} // namespace game::area3
