#pragma once

#include "tests/driver/test_game.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <gmock/gmock.h>

namespace test {

/// What the fixture stages' scripts have heard, each as "stage callback" or "stage callback prop".
struct Journal {
    bool note(const std::string& entry);
    /// The entries that mention any of the words.
    std::vector<std::string> about(std::initializer_list<std::string_view> words) const;

    std::vector<std::string> entries;
    /// Runs inside each callback. What it answers is the callback's answer.
    std::function<bool(const std::string& entry)> hook;
};

/// A shared script that adds its entry's `step` at every build.
class Tally : public adventure::SharedScript {
public:
    void onBuild() override { total += param("step").integer(); }

    int total = 0;
};

/// A game of four plain stages. From the blue "hall", a door leads to the red "vault", a desk to
/// the puzzles of "hall-desk", and a notice opens the modal window "hall-note".
class FixtureGame : private Journal, public TestGame {
public:
    explicit FixtureGame(GameOptions options = {});

    Journal& journal() { return *this; }
    static adventure::Theatre& theatre() { return adventure::zarn->theatre(); }
    static adventure::Stage& stage() { return *theatre().getCurrentStage(); }
    /// The driver's target for an offset from the middle of the screen.
    static std::string at(double x, double y);
    /// What is drawn at such an offset.
    engine::Rgba colourAt(double x, double y);
    /// Answers the offer of full screen, which the menu makes as it first opens in a slot and
    /// which keeps Escape from leaving the menu until it is answered.
    void declineFullScreen();
};

} // namespace test
