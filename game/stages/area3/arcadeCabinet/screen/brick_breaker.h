#pragma once

#include "engine/display/shape.h"
#include "game/stages/area3/arcadeCabinet/flags.h"
#include "game/stages/area3/arcadeCabinet/screen/brick_debris.h"
#include "zarn/libs/maths/maths.h"

#include <vector>

namespace game::area3 {

/// REEF BREAKER, played on the cabinet's screen: a bat, a ball and a wall of 7 by 6 bricks. The
/// ball moves by the script's own contact rules; the physics world moves only the debris that
/// bursts from a struck brick (BrickDebris). Clearing the wall with one ball wins, and the first
/// win sends the player back to the cabinet, whose hatch then holds the prize.
class BrickBreaker : public StageScript {
public:
    void onBuild() override;
    void onPostBuild() override;
    void onModeFilterRefreshed() override;
    void onPropTouch(Prop& prop, const PointerInput& input) override;
    void onUpdate(double dt) override;
    bool onGoToPreviousStage() override;
    void onDestroy() override;

    /// What the ball last touched. Two touches of the bat in a row are one.
    enum class Contact { None, Paddle, Brick, Wall, Ceiling, Floor };

private:
    struct Brick {
        Owned<engine::Shape> shape;
        Owned<engine::Shape> shadow;
        int index = 0;
    };

    void buildBricks();
    void startGame();
    void launchBall(double bearing);
    void testContacts();
    void onPaddleCollision();
    void onBrickCollision(Brick& brick);
    void onWallCollision();
    void onCeilingCollision();
    void onFloorCollision();
    void checkForCompletion();
    void resetGame(Duration delay = 1ms);
    void showStatus(std::string_view text, Duration hold = 2000ms);
    void fadeBackIn();
    void steerWithStick(double dt);
    void moveBatTo(double x);
    void writeCounters();
    void bringToFront(std::initializer_list<std::string_view> ids);

    bool isPlayable() const { return _gameReady && _bricksReady; }
    bool isBallLit() const { return prop("ball").getAlpha() == 1; }
    Pondrel::Maths::Circle ballCircle() const;
    /// Whether the ball touches a surface of that ID and is heading into it, across or down.
    bool isMovingInto(std::string_view surfaceID, bool isAcross) const;
    double batWidth() const;

    int _score = 0;
    int _lives = 3;
    double _speed = 2;
    Contact _lastHit = Contact::None;
    bool _gameReady = false;
    bool _bricksReady = false;
    bool _gameStarted = false;
    bool _won = false;
    Point _velocity{};
    double _restingY = 0;
    double _leftLimit = 0;
    double _rightLimit = 0;
    /// Everything inside the walls, the ceiling and the floor.
    Bounds _field{};
    std::vector<Brick> _bricks;
    BrickDebris _debris;
};

} // namespace game::area3
