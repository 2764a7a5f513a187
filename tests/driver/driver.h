#pragma once

#include "engine/display/screen.h"
#include "engine/input/raw_input.h"
#include "tests/driver/test_game.h"
#include "tests/driver/words.h"

#include <optional>

namespace test {

/// Carries out the commands of the test language, which docs/testing.md describes. Input travels
/// the same road as a real mouse's, keyboard's or controller's.
class Driver {
public:
    /// `byController`: the pointer's commands, and the keys, are a controller's, as a console
    /// player has nothing else.
    explicit Driver(TestGame& game, bool byController = false)
        : _game(game), _isByController(byController) {}

    /// Runs one line and gives what it prints. A command that fails, or during which a callback
    /// throws, is a DriverError.
    std::string run(std::string_view line);

private:
    void click(Words& words);
    void clickOnce(Words& words);
    void doubleClick(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void wheel(Words& words);
    void key(Words& words);
    void type(Words& words);
    void pad(Words& words);
    void stick(Words& words);
    void keep(Words& words);
    void wait(Words& words);
    void settle(Words& words);
    void shot(Words& words);
    void state(Words& words);
    void expect(Words& words);
    void save(Words& words);
    void restart(Words& words);
    void goTo(Words& words);
    void give(Words& words);
    void set(Words& words);
    void screen(Words& words);

    /// Posts an event, and lets the game see every state that it passes through.
    void send(engine::raw::Event event);
    void moveTo(engine::Point point);
    void setButton(bool isDown);
    void strike(const std::string& keyName, int playerNumber);
    int controller();

    /// Where the next words point, within the cursor's reach when it is steered.
    engine::Point target(Words& words);
    /// Steers the on-screen cursor to the point with the left stick, as a player does: pushing
    /// towards it, and easing off as it nears.
    void steer(engine::Point target);
    void tiltStick(int xAxis, engine::Point tilt);
    /// The controller's button that the game has for a key; a DriverError when there is none.
    std::string buttonFor(const std::string& keyName) const;

    TestGame& _game;
    const bool _isByController;
    std::string _output;
    /// Where and when the last click ended, so that the next is not taken for a double one.
    engine::Point _lastClick{-1, -1};
    engine::Duration _lastClickTime{};
    /// The screen whose pixels the script's numbers are, once it has said so.
    std::optional<engine::Screen> _pixelsOf;
};

} // namespace test
