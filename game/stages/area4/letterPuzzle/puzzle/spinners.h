/*
 * Turns each station's pointer from letter to letter until all of them match the capsule's route,
 * then unlocks the cabinet. A build lists every spinner's choices first and only then restores or
 * draws the current numbers, since a number can be checked only against its list. A click moves
 * one number on and saves it at once; the tween brings the picture after it, and its end flashes
 * two lines and judges the lock. Solving sets two flags, and Cabinet takes the second to swing the
 * door open in its own close-up.
 */
#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area4/flags.h"
#include "game/stages/area4/letterPuzzle/flags.h"
#include "zarn/libs/maths/maths.h"

#include <cmath>
#include <map>
#include <vector>

namespace game::area4 {

/// The cabinet's lock: a brass pointer on each station's letter, which turns from one of the
/// others to the next. It gives when every station points where the tube sends the capsule.
class Spinners : public StageScript {
public:
    /// Each spinner's choice, from 1, by its `index`.
    static constexpr Flag<std::vector<int>> currentRotations{"area4-letterPuzzle-puzzle",
                                                             "currentRotations"};

    void onBuild() override {
        enterArea("area4", BackTo{"area4-letterPuzzle"});
        props("line").hide();
        // Must be filled before the loop below, since choicesOf() measures each spinner against
        // this whole list.
        _spinners = props("spinner");
        for (Prop& spinner : _spinners) _choices[spinner.index()] = choicesOf(spinner);
        restoreOrDraw();
        // Set without a tween, so a returning player finds the pointers already where they were
        // left.
        for (Prop& spinner : _spinners) spinner.setRotation(choice(spinner).angle);
        onClick("spinner", [this](Prop& spinner) { turn(spinner); });
        openIfSolved();
    }

private:
    // One letter a pointer can stand at, with the rotation that makes it point there.
    struct Choice {
        std::string letter;
        double angle = 0;
    };

    static constexpr Duration turnTime = 500ms;
    static constexpr Duration flash = 500ms;

    PropList _spinners;
    std::map<int, std::vector<Choice>> _choices;
    // A place in the spinner's list of choices, counted from 1 as in the saved flag.
    std::map<int, int> _current;

    static std::string letterOf(const Prop& spinner) { return spinner.property("letter").text(); }

    /// The others in the order the data gives them, each at the bearing from this one to it.
    /// The pointer is drawn pointing down, hence the half turn.
    std::vector<Choice> choicesOf(const Prop& spinner) const {
        std::vector<Choice> choices;
        // A saved number is a place in this list, so a change in the order would make old saves
        // point at other letters. The bearing is rounded down before the half turn: 44.7 gives 44
        // + 180 = 224.
        for (const Prop& other : _spinners) {
            if (other == spinner) continue;
            const double bearing =
                Pondrel::Maths::angleBetweenVectors(spinner.getPosition(), other.getPosition());
            choices.push_back({letterOf(other), std::floor(bearing) + 180});
        }
        return choices;
    }

    // Needs restoreOrDraw() to have run: without a number from 1 up in _current, the subtraction
    // would leave the list.
    const Choice& choice(const Prop& spinner) {
        const auto& choices = _choices[spinner.index()];
        return choices[std::size_t(_current[spinner.index()] - 1)];
    }

    /// A stored set is kept if every choice is one that its spinner has. A fresh one never
    /// starts at the answer.
    void restoreOrDraw() {
        const std::vector<int> stored = get(currentRotations);
        if (isValid(stored)) {
            for (Prop& spinner : _spinners) _current[spinner.index()] = stored[spinner.index() - 1];
        } else {
            // Draws the whole set again, not one spinner, for as long as the result happens to be
            // the solution.
            do {
                for (Prop& spinner : _spinners) {
                    _current[spinner.index()] =
                        randomInRange(1, int(_choices[spinner.index()].size()));
                }
            } while (isSolved());
        }
        store();
    }

    bool isValid(const std::vector<int>& stored) const {
        // Sizes are compared first, so the lookups below stay inside the stored list, and
        // restoreOrDraw() can index it without checks of its own.
        if (int(stored.size()) != _spinners.size()) return false;
        for (const Prop& spinner : _spinners) {
            const int index = spinner.index();
            if (index < 1 || index > int(stored.size())) return false;
            const int number = stored[std::size_t(index - 1)];
            if (number < 1 || number > int(_choices.at(index).size())) return false;
        }
        return true;
    }

    void store() {
        // Spinner 3 is kept in slot 2. A slot that no spinner claims holds 1.
        std::vector<int> rotations(std::size_t(_spinners.size()), 1);
        for (const auto& [index, number] : _current) {
            if (index >= 1 && index <= int(rotations.size())) rotations[index - 1] = number;
        }
        set(currentRotations, rotations);
    }

    bool isSolved() {
        const Capsule::Route& route = Capsule::getRoute();
        // With fewer spinners than stations on the route, the lock cannot give.
        if (_spinners.size() < int(route.size())) return false;
        for (Prop& spinner : _spinners) {
            // Compares letters, not angles, and reads _current, so a pointer still in mid-turn
            // counts as already at its new letter.
            if (Capsule::getNextLocation(letterOf(spinner)) != choice(spinner).letter) {
                return false;
            }
        }
        return true;
    }

    static std::string turnName(const Prop& spinner) {
        return "spinner" + std::to_string(spinner.index());
    }

    void turn(Prop& spinner) {
        // A click during a turn is dropped, not queued, so the callback below still finds the
        // choice that this turn set out for.
        if (isSet(cabinetUnlocked) || isTweening(spinner)) return;
        const int index = spinner.index();
        // Steps on by one and wraps: of six choices, 2 becomes 2 % 6 + 1 = 3, and 6 becomes 6 % 6
        // + 1 = 1.
        _current[index] = _current[index] % int(_choices[index].size()) + 1;
        // Saved before the tween starts, so leaving in mid-turn keeps the new choice, and the next
        // build judges it.
        store();
        tween(spinner,
              {.time = turnTime,
               .rotation = choice(spinner).angle,
               .onComplete =
                   [this, &spinner] {
                       play("generic-beep");
                       showConnection(letterOf(spinner), choice(spinner).letter);
                       openIfSolved();
                   }},
              turnName(spinner));
    }

    void showConnection(const std::string& from, const std::string& to) {
        props("line").hide();
        flashLine(from);
        flashLine(to);
    }

    /// A line runs out from the middle towards each station's letter.
    void flashLine(const std::string& letter) {
        static const std::map<std::string, std::string> directions{
            {"a", "n"}, {"b", "ne"}, {"c", "e"}, {"d", "se"}, {"e", "sw"}, {"f", "w"}, {"g", "nw"}};
        // A letter without a direction, or a direction without a line, flashes nothing.
        const auto direction = directions.find(letter);
        if (direction == directions.end()) return;
        PropList lines = props("line").with("direction", direction->second);
        if (lines.empty()) return;
        Prop& line = lines.first();
        const std::string name = "line" + direction->second;
        // A line may still be flashing from an earlier turn. Left alone, the old fade would dim
        // and hide it in the middle of the new flash.
        cancelTween(name + "1");
        cancelTween(name + "2");
        line.setLit(false);
        line.show();
        // Brightens for 500ms, holds for 250ms and fades for 500ms, so a line is gone after
        // 1250ms. The two halves have names of their own so that either can be cancelled.
        tween(line,
              {.time = flash,
               .alpha = 1,
               .onComplete =
                   [this, &line, name] {
                       tween(line,
                             {.time = flash,
                              .delay = 250ms,
                              .alpha = 0.01,
                              .onComplete = [&line] { line.hide(); }},
                             name + "2");
                   }},
              name + "1");
    }

    /// Judged on what is stored, at every turn's end and every visit, and only ever once.
    void openIfSolved() {
        // The flags are set ahead of the delays, which stops further turns at once and keeps a
        // second call from starting the sequence again.
        if (isSet(cabinetUnlocked) || !isSolved()) return;
        set(cabinetUnlocked);
        set(cabinetJustUnlocked);
        // The sound comes after 1000ms and the change of stage 500ms later, where Cabinet waits
        // another 500ms before the door swings.
        after(1000ms, [this] {
            play("area4-cabinetUnlock");
            after(500ms, [this] {
                script<Tamsel>().solvePuzzle();
                changeStage("area4-letterPuzzle");
            });
        });
    }
};

} // namespace game::area4
