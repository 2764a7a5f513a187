#include "game/stages/area3/arcadeCabinet/screen/brick_breaker.h"

#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "engine/render/bounds.h"
#include "game/stages/area3/arcadeCabinet/screen/look.h"
#include "zarn/core/core_flags.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/ui/scrolling.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game::area3 {
namespace {

namespace Maths = Pondrel::Maths;
using Pondrel::settings;

constexpr Flag<int> bestScore{"area3-arcadeCabinet", "bestScore"};

constexpr int columns = 7;
constexpr int rows = 6;
constexpr Size brickSize{50, 15};
constexpr double brickCorner = 1;
constexpr double brickShadowCorner = 1.5;
constexpr double brickGapAcross = 4;
constexpr double brickGapDown = 6;
constexpr double brickAlpha = 0.95;
constexpr int pointsPerBrick = 10;
constexpr int startingLives = 3;
/// Two rows of each colour, from the top: sea green, cyan and yellow.
constexpr std::array<Rgba, 3> rowColours{Rgba{0, 1, 0.5}, Rgba{0, 1, 1}, Rgba{1, 1, 0}};

constexpr double launchSpread = 60;
constexpr double reboundPerOffset = 45;
constexpr double stickDeadZone = 0.1;
constexpr double winFadePerFrame = 0.05;

constexpr Duration fadeTime = 500ms;
constexpr Duration lostBallResetDelay = 1000ms;
constexpr Duration lostBallHold = 500ms;
constexpr Duration statusFade = 500ms;
constexpr Duration brickReturn = 250ms;
constexpr Duration brickReturnStagger = 10ms;
constexpr Duration leaveAfterFirstWin = 500ms;

const engine::BodyOptions solid{.type = engine::BodyType::Static, .friction = 1, .bounce = 0.1};

engine::Physics& physics() {
    return platform().physics();
}

Bounds boundsOf(const Prop& prop) {
    return prop.getVisual()->contentBounds();
}

} // namespace

void BrickBreaker::onBuild() {
    enterArea("area3", BackTo{"area3-arcadeCabinet"});
    physics().start();
    const Bounds travel = boundsOf(prop("paddleBounds"));
    _leftLimit = travel.xMin;
    _rightLimit = travel.xMax;

    buildBricks();
    _velocity = {};
    physics().addBody(prop("ball").getVisual(),
                      {.type = engine::BodyType::Static,
                       .friction = 1,
                       .bounce = 0.1,
                       .radius = prop("ball").getVisual()->contentWidth() / 2});
    physics().addBody(prop("paddle").getVisual(), solid);

    for (const std::string_view id :
         {"best", "bestShadow", "score", "scoreShadow", "lives", "livesShadow", "paddle",
          "paddleShadow", "ball", "ballShadow", "instructions", "instructionsShadow"}) {
        Tween fadeIn{.time = fadeTime, .delay = fadeTime, .alpha = faded};
        if (id == "ballShadow") fadeIn.onComplete = [this] { resetGame(); };
        tweenFrom(prop(id), fadeIn);
    }
    for (const std::string_view id : {"wall", "ceiling"}) {
        for (Prop& surface : props(id)) physics().addBody(surface.getVisual(), solid);
    }
    _field = boundsOf(prop("paddleBounds"));
    for (const std::string_view id : {"wall", "ceiling", "floor"}) {
        for (const Prop& surface : props(id)) _field = engine::united(_field, boundsOf(surface));
    }
    zarn->applyShader(prop("back").getVisual(), {"retroScreen", {{"totalScanLine", 50}}});

    _bricksReady = true;
    Prop& ball = prop("ball");
    _restingY = prop("paddle").getY() - prop("paddle").getVisual()->contentHeight() / 2 -
                ball.getVisual()->contentHeight() / 2;
    ball.setPosition({ball.getX(), _restingY});
    zarn->inventory().close();
}

void BrickBreaker::buildBricks() {
    const Point centre = display().screen().centre();
    const double top = prop("score").getY();
    // The wall is centred on the gaps after each column, so it stands a little to the right.
    const double halfWidth = (brickSize.width + brickGapAcross) * columns / 2;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const Point at{centre.x + (brickSize.width + brickGapAcross) * column -
                               brickSize.width / 2 - halfWidth,
                           top + (brickSize.height + brickGapDown) * row + brickSize.height * 0.75};
            Brick brick{
                .shape = display().newRoundedRect(stage().getVisual(), at, brickSize, brickCorner),
                .shadow = display().newRoundedRect(stage().getVisual(), at + shadowOffset,
                                                   brickSize, brickShadowCorner),
                .index = (column - 1) * rows + row};
            brick.shape->toFront();
            const Rgba colour = rowColours[static_cast<std::size_t>((row - 1) / 2)];
            brick.shape->setFillColour(colour.withAlpha(brickAlpha));
            brick.shadow->setFillColour(shadowColour);
            physics().addBody(brick.shape, solid);
            brick.shape->alpha = faded;
            brick.shadow->alpha = faded;
            zarn->applyModeFilter(brick.shape);
            _bricks.push_back(std::move(brick));
        }
    }
}

void BrickBreaker::onPostBuild() {
    for (const Brick& brick : _bricks) {
        tween(brick.shape, {.time = fadeTime, .delay = 250ms, .alpha = 1});
        tween(brick.shadow, {.time = fadeTime, .delay = fadeTime, .alpha = 1});
    }
}

void BrickBreaker::onModeFilterRefreshed() {
    for (const Brick& brick : _bricks) zarn->applyModeFilter(brick.shape);
}

void BrickBreaker::onPropTouch(Prop& prop, const PointerInput& input) {
    if (!isPlayable()) return;
    if (input.isPress()) {
        stage().setFocus(prop);
        startGame();
    } else if (input.isHeld()) {
        if (input.position.x != this->prop("paddle").getX()) startGame();
        moveBatTo(input.position.x);
    } else if (input.isRelease()) {
        // The bat keeps following the pointer wherever it goes until the next press.
        stage().setFocus(prop);
    }
}

void BrickBreaker::moveBatTo(double x) {
    const double half = batWidth() / 2;
    if (x + half > _rightLimit) {
        x = _rightLimit - half;
    } else if (x - half < _leftLimit) {
        x = _leftLimit + half;
    }
    Prop& paddle = prop("paddle");
    paddle.setPosition({x, paddle.getY()});
}

double BrickBreaker::batWidth() const {
    return prop("paddle").getVisual()->contentWidth();
}

void BrickBreaker::startGame() {
    if (_gameStarted || !_bricksReady) return;
    zarn->inventory().close();
    prop("instructions").hide();
    prop("instructionsShadow").hide();
    _gameStarted = true;
    launchBall(randomInRange(static_cast<int>(-launchSpread), static_cast<int>(launchSpread)));
}

void BrickBreaker::launchBall(double bearing) {
    _velocity = Maths::vectorFromAngle(bearing);
}

void BrickBreaker::onUpdate(double dt) {
    for (const Brick& brick : _bricks) {
        brick.shadow->toFront();
        brick.shape->toFront();
    }
    // Debris that falls off the tube is gone, rather than drawn over the cabinet.
    _debris.update(boundsOf(prop("back")));

    if (_velocity == Point{}) {
        zarn->hud().show();
    } else if (!_won) {
        zarn->hud().hide();
        zarn->inventory().clearPrimaryProp();
    }
    Prop& ball = prop("ball");
    if (_won) {
        ball.setAlpha(ball.getAlpha() - winFadePerFrame);
        prop("ballShadow").setAlpha(ball.getAlpha());
    }

    testContacts();
    ball.setPosition(ball.getPosition() + _velocity * (_speed * dt));
    prop("ballShadow").setPosition(ball.getPosition() + shadowOffset);
    steerWithStick(dt);

    bringToFront({"paddleShadow", "ballShadow", "ball", "paddle"});
    prop("paddleShadow").setPosition(prop("paddle").getPosition() + shadowOffset);
    writeCounters();
    bringToFront({"bestShadow", "best", "scoreShadow", "score", "livesShadow", "lives",
                  "instructionsShadow", "instructions", "statusShadow", "status", "front"});
}

Maths::Circle BrickBreaker::ballCircle() const {
    const Prop& ball = prop("ball");
    return {ball.getPosition(), ball.getVisual()->contentWidth() / 2};
}

void BrickBreaker::testContacts() {
    const auto touches = [circle = ballCircle()](const Bounds& bounds) {
        return Maths::hasCircleCollidedWithRectangle(circle, bounds);
    };

    if (touches(boundsOf(prop("paddle"))) && _lastHit != Contact::Paddle) {
        onPaddleCollision();
        return;
    }
    for (Brick& brick : _bricks) {
        if (brick.shape->isVisible && touches(brick.shape->contentBounds())) {
            onBrickCollision(brick);
            break;
        }
    }
    // A wall or ceiling turns the ball only while it is heading into it, so that a ball which
    // is still touching after its turn is not turned back out of the field.
    if (isMovingInto("wall", true)) onWallCollision();
    if (isMovingInto("ceiling", false)) onCeilingCollision();
    const bool isOnFloor = std::ranges::any_of(
        props("floor"), [&](const Prop& floor) { return touches(boundsOf(floor)); });
    if (isOnFloor && _lastHit != Contact::Floor) onFloorCollision();

    // However it got there, a ball beyond the walls is lost rather than gone for good.
    if (_gameStarted && !_field.contains(prop("ball").getPosition())) onFloorCollision();
}

bool BrickBreaker::isMovingInto(std::string_view surfaceID, bool isAcross) const {
    const Maths::Circle ball = ballCircle();
    for (const Prop& surface : props(surfaceID)) {
        const Bounds bounds = boundsOf(surface);
        if (!Maths::hasCircleCollidedWithRectangle(ball, bounds)) continue;
        const Point towards = bounds.centre() - ball.centre;
        if ((isAcross ? towards.x * _velocity.x : towards.y * _velocity.y) > 0) return true;
    }
    return false;
}

void BrickBreaker::onPaddleCollision() {
    if (!_gameStarted) return;
    _lastHit = Contact::Paddle;
    const Prop& ball = prop("ball");
    const Prop& paddle = prop("paddle");
    if (ball.getY() < paddle.getY()) {
        const double half = batWidth() / 2;
        const double offset = Maths::normaliseAcrossRanges(ball.getX(), paddle.getX() - half,
                                                           paddle.getX() + half, -1, 1);
        launchBall(reboundPerOffset * offset);
    }
    play("area3-arcadeHitWall");
}

void BrickBreaker::onBrickCollision(Brick& brick) {
    _lastHit = Contact::Brick;
    _velocity.y = -_velocity.y;
    brick.shape->isVisible = false;
    brick.shadow->isVisible = false;
    physics().setSensor(brick.shape, true);
    _debris.burstFrom(*brick.shape, stage().getVisual());
    _score += pointsPerBrick;
    checkForCompletion();
    const int sound = randomInRange(1, 10);
    const double pitch = randomInRange(10, 100) * 0.1;
    play(fmt::format("area3-arcadeHit{}", sound), {.pitch = pitch});
}

void BrickBreaker::onWallCollision() {
    if (!isBallLit()) return;
    _lastHit = Contact::Wall;
    _velocity.x = -_velocity.x;
    play("area3-arcadeHitWall");
}

void BrickBreaker::onCeilingCollision() {
    if (!isBallLit()) return;
    _lastHit = Contact::Ceiling;
    _velocity.y = -_velocity.y;
    play("area3-arcadeHitWall");
}

void BrickBreaker::onFloorCollision() {
    if (!isBallLit()) return;
    _lastHit = Contact::Floor;
    --_lives;
    resetGame(lostBallResetDelay);
    showStatus("|You Died|", lostBallHold);
    play("area3-arcadeGameOver");
}

void BrickBreaker::checkForCompletion() {
    if (std::ranges::any_of(_bricks, [](const Brick& brick) { return brick.shape->isVisible; })) {
        return;
    }
    _won = true;
    zarn->hud().show();
    showStatus("|You Win|");
    if (isSet(arcadeComplete)) {
        play("area3-arcadeGameWin", [this] { resetGame(0ms); });
        return;
    }
    set(arcadeComplete);
    play("area3-arcadeGameWin",
         [this] { after(leaveAfterFirstWin, [] { changeStage("area3-arcadeCabinet"); }); });
}

void BrickBreaker::resetGame(Duration delay) {
    _gameReady = false;
    set(bestScore, std::max(get(bestScore), _score));
    after(std::max(delay, Duration{1ms}), [this] {
        _gameReady = true;
        _score = 0;
        _won = false;
        if (_lives < 0) _lives = startingLives;
        _gameStarted = false;
        _lastHit = Contact::None;
        for (const Brick& brick : _bricks) {
            brick.shape->isVisible = true;
            brick.shadow->isVisible = true;
            physics().setSensor(brick.shape, false);
        }
        _velocity = {};
        Prop& ball = prop("ball");
        ball.setPosition({prop("paddle").getX(), _restingY});
        // A repeat win leaves the ball faded out; a faded ball would pass through the walls.
        if (_bricksReady) {
            ball.setAlpha(1);
            prop("ballShadow").setAlpha(1);
        }
        prop("ballShadow").setPosition(ball.getPosition() + shadowOffset);
    });
}

void BrickBreaker::showStatus(std::string_view text, Duration hold) {
    _bricksReady = false;
    for (const Brick& brick : _bricks) {
        brick.shape->alpha = faded;
        brick.shadow->alpha = faded;
    }
    for (const std::string_view id : {"paddle", "paddleShadow", "ball", "ballShadow"}) {
        prop(id).setAlpha(faded);
    }
    for (const std::string_view id : {"status", "statusShadow"}) {
        prop<Label>(id).setText(translate(text));
    }
    tween(prop("statusShadow"), {.time = statusFade, .alpha = 1});
    tween(prop("status"),
          {.time = statusFade, .alpha = 1, .onComplete = [this, hold] {
               tween(prop("status"), {.time = statusFade, .delay = hold, .alpha = faded});
               tween(prop("statusShadow"),
                     {.time = statusFade, .delay = hold, .alpha = faded, .onComplete = [this] {
                          fadeBackIn();
                      }});
           }});
}

void BrickBreaker::fadeBackIn() {
    Duration stagger{};
    for (const Brick& brick : _bricks) {
        stagger += brickReturnStagger;
        tween(brick.shape, {.time = brickReturn, .delay = stagger, .alpha = 1});
        Tween shadow{.time = brickReturn, .delay = stagger, .alpha = 1};
        if (&brick == &_bricks.back()) {
            shadow.onComplete = [this] {
                _bricksReady = true;
                if (!_won) {
                    prop("ball").setAlpha(1);
                    prop("ballShadow").setAlpha(1);
                }
            };
        }
        tween(brick.shadow, shadow);
    }
    for (const std::string_view id : {"paddle", "paddleShadow", "ball", "ballShadow"}) {
        tween(prop(id), {.time = brickReturn, .delay = brickReturnStagger, .alpha = 1});
    }
}

// The console steers by its stick; so does a controller on any other machine, whose sticks move
// no cursor there.
void BrickBreaker::steerWithStick(double dt) {
    if (zarn->frontend().isOpen()) return;
    const bool isLeftHanded = settings().isOn("accessibilityLeftHanded");
    const double tilt =
        Pondrel::input()
            .getStickValues(isLeftHanded ? Pondrel::ThumbStick::Left : Pondrel::ThumbStick::Right)
            .x;
    if (std::abs(tilt) <= stickDeadZone) {
        ui::endStickScroll();
        return;
    }
    zarn->flags().set(coreFlags::manuallyScrolling, true, {.silent = true});
    const double direction = settings().isOn("inputInvertX") ? -1 : 1;
    const double x =
        prop("paddle").getX() +
        tilt * direction * settings().number("inputSecondaryJoystickSensitivity", 1) * dt;
    if (x != prop("paddle").getX()) startGame();
    moveBatTo(x);
    Pondrel::cursor().hide();
}

void BrickBreaker::writeCounters() {
    const auto write = [this](std::string_view id, std::string_view word, int count) {
        const std::string text = fmt::format("{} {}", translate(word), count);
        prop<Label>(id).setText(text);
        prop<Label>(fmt::format("{}Shadow", id)).setText(text);
    };
    write("best", "|Best:|", get(bestScore));
    write("score", "|Score:|", _score);
    write("lives", "|Lives:|", std::max(_lives, 0));
}

void BrickBreaker::bringToFront(std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids) prop(id).toFront();
}

bool BrickBreaker::onGoToPreviousStage() {
    _velocity = {};
    zarn->hud().show();
    ui::endStickScroll();
    return false;
}

void BrickBreaker::onDestroy() {
    _debris.clear();
    // A stick still held as the player leaves would otherwise keep the cursor hidden for good.
    ui::endStickScroll();
}

} // namespace game::area3
