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
    explicit Driver(TestGame& game) : _game(game) {}

    /// Runs one line and gives what it prints. A command that fails, or during which a callback
    /// throws, is a DriverError.
    std::string run(std::string_view line);

private:
    void click(Words& words);
    void doubleClick(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void wheel(Words& words);
    void key(Words& words);
    void type(Words& words);
    void pad(Words& words);
    void stick(Words& words);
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

    TestGame& _game;
    std::string _output;
    /// Where and when the last click ended, so that the next is not taken for a double one.
    engine::Point _lastClick{-1, -1};
    engine::Duration _lastClickTime{};
    /// The screen whose pixels the script's numbers are, once it has said so.
    std::optional<engine::Screen> _pixelsOf;
};

} // namespace test
