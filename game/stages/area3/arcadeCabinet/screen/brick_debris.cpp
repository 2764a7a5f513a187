/*
 * Turns a struck brick into small squares that the physics engine moves, and fades them out step
 * by step. A burst reads the brick's place, width and colour, gives each new square a body and a
 * push, and stores it with its shadow in one list. Each update walks that list, where the shadows,
 * which have no body, are made to follow their squares. Erasing an entry lets go of both shapes
 * together.
 */
#include "game/stages/area3/arcadeCabinet/screen/brick_debris.h"

#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "game/stages/area3/arcadeCabinet/screen/look.h"
#include "zarn/core/core.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"

namespace game::area3 {
namespace {

using engine::Point;
using engine::Rgba;
using engine::Size;

struct Burst {
    double fewest;
    double most;
    // Alpha lost per update call, not per second: from 1, a step of 0.005 lasts about 198 calls
    // and 0.01 about 99.
    double fadeSpeed;
};
constexpr Burst burst{20, 30, 0.005};
/// The handheld console draws fewer squares, which go sooner.
constexpr Burst consoleBurst{5, 10, 0.01};
constexpr Size debrisSize{2, 2};
constexpr double debrisCorner = 2;
constexpr double debrisImpulse = 0.25;
// A share of the brick's width to each side of its centre, whereas the spread down is a plain
// distance: a brick 50 wide scatters squares up to 20 left or right and 10 up or down.
constexpr double debrisSpreadAcross = 0.4;
constexpr double debrisSpreadDown = 10;

const engine::BodyOptions debrisBody{
    .type = engine::BodyType::Dynamic, .density = 20, .friction = 1, .bounce = 0.5};

/// A whole number from one to the other, both included.
double drawBetween(double min, double max) {
    // The casts drop fractions towards zero, so 2.5 to 5 draws from 2 to 5.
    return Pondrel::random().inRange(static_cast<int>(min), static_cast<int>(max));
}

} // namespace

void BrickDebris::burstFrom(const engine::Shape& brick,
                            const engine::Handle<engine::Group>& parent) {
    const Burst counts = Pondrel::device().isConsole() ? consoleBurst : burst;
    const double strength = Pondrel::settings().number("graphicsParticleStrength", 1);
    if (!Pondrel::settings().isOn("graphicsParticlesEnabled")) return;
    // Strength scales both ends of the range: at 0.5 the usual 20 to 30 becomes 10 to 15, and at 0
    // the loop makes nothing.
    const int squares =
        static_cast<int>(drawBetween(counts.fewest * strength, counts.most * strength));
    const Point centre = brick.position();
    const double across = brick.contentWidth() * debrisSpreadAcross;
    const Rgba colour = brick.fillColour();
    engine::Display& display = Pondrel::display();
    for (int made = 0; made < squares; ++made) {
        const Point at{centre.x + drawBetween(-across, across),
                       centre.y + drawBetween(-debrisSpreadDown, debrisSpreadDown)};
        Piece piece{.square = display.newRoundedRect(parent, at, debrisSize, debrisCorner),
                    .shadow = display.newRoundedRect(parent, centre + shadowOffset, debrisSize,
                                                     debrisCorner),
                    .fadeSpeed = counts.fadeSpeed};
        piece.shadow->setFillColour(shadowColour);
        // The body has to exist before the impulse below can act on it.
        Pondrel::platform().physics().addBody(piece.square, debrisBody);
        piece.square->toFront();
        piece.square->setFillColour(colour);
        piece.square->strokeWidth = 1;
        piece.square->strokeColour = colour.withAlpha(1);
        Pondrel::platform().physics().applyLinearImpulse(
            piece.square, Pondrel::Maths::vectorFromAngle(drawBetween(-90, 90)) * debrisImpulse,
            at);
        adventure::zarn->applyModeFilter(piece.square);
        _pieces.push_back(std::move(piece));
    }
}

void BrickDebris::update(const engine::Bounds& screen) {
    // Runs from the back, so that an erase shifts only entries already handled.
    for (auto piece = _pieces.size(); piece-- > 0;) {
        engine::Shape& square = *_pieces[piece].square;
        if (square.alpha <= faded || !screen.contains(square.position())) {
            _pieces.erase(_pieces.begin() + static_cast<std::ptrdiff_t>(piece));
            continue;
        }
        square.alpha -= _pieces[piece].fadeSpeed;
        engine::Shape& shadow = *_pieces[piece].shadow;
        shadow.alpha = square.alpha;
        // Shadow first, then square, so that the square ends up on top.
        shadow.toFront();
        square.toFront();
        shadow.setPosition(square.position() + shadowOffset);
        shadow.rotation = square.rotation;
    }
}

} // namespace game::area3
