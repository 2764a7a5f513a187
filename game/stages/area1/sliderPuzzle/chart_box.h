/*
 * Runs a puzzle in which a dragged slider settles on one of five numbered stops, and opens the box
 * when the saved stops equal a fixed target. Touches go through onPropTouch() to drag(); letting
 * go calls snap(), which saves the stop at once, and compare() runs when the slider has arrived.
 * Entering the stage and resetting from the can both go through placeSliders(), and so through the
 * same snap() and compare(). Once sliderComplete is set, touches no longer move the sliders.
 */
#pragma once

#include "engine/display/display.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area1/sliderPuzzle/flags.h"
#include "zarn/libs/pondrel.h"

#include <array>
#include <string>
#include <utility>

namespace game::area1 {

/// Aune's chart box. A slider up the side and another along the foot of each chart carry
/// hairlines, which must cross where the dive log's bearings meet. Ten quick taps on the can put
/// the sliders back where they began.
class ChartBox : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1"});
        // Goes before the test below, because placing the sliders ends in compare(), which may
        // itself set sliderComplete.
        placeSliders();
        if (!isSet(sliderComplete)) {
            prop("hatch").hide();
            prop("punchCard").hide();
        }
        onClick("can", [this] { countCanPress(); });
    }

    // A press on anything but the can breaks the run of taps.
    void onPropPress(Prop& pressed, Point) override {
        if (!pressed.is("can")) _canPresses = 0;
    }

    void onPropTouch(Prop& slider, const PointerInput& input) override {
        if (!slider.is("slider") || isSet(sliderComplete)) return;
        drag(slider, input);
    }

    void onUpdate(double) override {
        const PropList sliders = props("slider");
        int place = 0;
        // Backs and sliders are paired by their order in the stage, not by index. A back without a
        // mask still uses up its slider, so the later pairs stay aligned.
        for (Prop& back : props("back2")) {
            if (place >= sliders.size()) break;
            const Prop& slider = sliders[place++];
            auto& mask = back.getVisual()->mask;
            if (!mask) continue;
            // The mask's position is relative to the middle of the screen, the slider's is not.
            mask->position = slider.getPosition() - centre();
            mask->rotation = slider.getRotation();
        }
    }

private:
    /// Rows from the top, then columns from the left: slider 1 and 4 on the Shelf, where north is
    /// up; 2 and 3 on the Deep, which is drawn with north to the right.
    static constexpr std::array<int, 4> target{2, 4, 3, 4};
    static constexpr int positionCount = 5;
    /// Where each slider's positions lie along its axis, from the middle of the screen.
    static constexpr std::array<std::array<double, positionCount>, 4> positions{{
        {-135, -100, -65, -32, 5},
        {-135, -100, -65, -32, 5},
        {35, 70, 105, 140, 175},
        {-175, -140, -105, -70, -35},
    }};
    static constexpr Flag<std::vector<Point>> sliderPositions{"area1-sliderPuzzle",
                                                              "sliderPositions"};
    // Holds stop numbers counted from 1, with slider 1 first. placeSliders() uses them, less 1, as
    // array indexes without a check of its own, so the bounds matter.
    static constexpr auto sliderGrid =
        Flag<std::vector<int>>{"area1-sliderPuzzle", "sliderGrid"}.within(1, positionCount);
    static constexpr Duration snapTime = 150ms;
    static constexpr int resetPresses = 10;

    static Point centre() { return Pondrel::display().screen().centre(); }
    static bool isVertical(const Prop& slider) { return slider.property("axis") == "y"; }
    static double along(const Prop& slider, Point point) {
        return isVertical(slider) ? point.y : point.x;
    }
    // Changes the coordinate on the slider's own axis and keeps the other one.
    static Point movedTo(const Prop& slider, double coordinate) {
        Point point = slider.getPosition();
        (isVertical(slider) ? point.y : point.x) = coordinate;
        return point;
    }
    // One tween name per slider, such as "slider3", so that cancelling one slider's movement
    // leaves the others running.
    static std::string snapName(const Prop& slider) {
        return "slider" + std::to_string(slider.index());
    }

    /// Each slider goes to the position that it was left at, which does not depend on the shape
    /// of the screen, or else to where the stage's data puts it.
    void placeSliders() {
        // Read before the flags are cleared, since snap() fills them again slider by slider. With
        // sliders taken in index order, the cleared grid stays too short for compare() until the
        // last is placed.
        const std::vector<int> grid = get(sliderGrid);
        set(sliderGrid, {});
        set(sliderPositions, {});
        for (Prop& slider : props("slider")) {
            const int index = slider.index();
            if (index < 1 || index > int(positions.size())) continue;
            if (index <= int(grid.size())) {
                const double offset = positions[index - 1][grid[index - 1] - 1];
                slider.setPosition(movedTo(slider, along(slider, centre()) + offset));
            }
            snap(slider, true);
        }
    }

    void drag(Prop& slider, const PointerInput& input) {
        // A new touch stops a snap still under way, which would otherwise pull against the hand.
        if (!input.isRelease() && input.phase != Pondrel::ButtonState::Released)
            cancelTween(snapName(slider));
        if (input.isPress()) {
            stage().setFocus(slider);
            _dragged = &slider;
            // The gap between slider and pointer, kept so that the slider doesn't jump when
            // grabbed. A slider at 100 grabbed at 112 has a grip of -12, and goes to 118 when the
            // pointer reaches 130.
            _grip = along(slider, slider.getPosition()) - along(slider, input.position);
        } else if (input.isHeld() && _dragged == &slider) {
            slider.setPosition(
                movedTo(slider, held(slider, along(slider, input.position) + _grip)));
        } else if (input.isRelease() && _dragged == &slider) {
            snap(slider, false);
            stage().clearFocus();
            _dragged = nullptr;
        }
    }

    // Limits a coordinate to the slider's "range". The second number is subtracted from the
    // middle, not added: with the middle at 160, a range of -135 and -5 allows 25 to 165. With
    // fewer than two numbers there is no limit.
    static double held(const Prop& slider, double coordinate) {
        const std::vector<Property> range = slider.property("range").elements();
        if (range.size() < 2) return coordinate;
        const double middle = along(slider, centre());
        const double lowest = middle + range[0].number();
        const double highest = middle - range[1].number();
        return coordinate < lowest ? lowest : coordinate > highest ? highest : coordinate;
    }

    // Needs a slider index from 1 to 4. An offset of -110 on slider 1 is 25 from the first stop
    // and 10 from the second, so it gives 2. The comparison is strict, so a tie goes to the lower
    // number.
    static int nearestPosition(const Prop& slider) {
        const auto& row = positions[slider.index() - 1];
        const double offset = along(slider, slider.getPosition()) - along(slider, centre());
        int nearest = 1;
        for (int number = 2; number <= positionCount; ++number) {
            if (std::abs(row[number - 1] - offset) < std::abs(row[nearest - 1] - offset))
                nearest = number;
        }
        return nearest;
    }

    void snap(Prop& slider, bool isInstant) {
        const int index = slider.index();
        const int number = nearestPosition(slider);
        const Point snapped =
            movedTo(slider, along(slider, centre()) + positions[index - 1][number - 1]);
        // Saved before the slider moves, so leaving the stage during the tween keeps the new stop.
        // The grid grows to reach this slider, with 1 for those not yet placed: slider 3 on an
        // empty grid gives 1, 1 and its own number.
        change(sliderGrid, [&](std::vector<int>& grid) {
            grid.resize(std::max<std::size_t>(grid.size(), index), 1);
            grid[index - 1] = number;
        });
        change(sliderPositions, [&](std::vector<Point>& places) {
            places.resize(std::max<std::size_t>(places.size(), index), snapped);
            places[index - 1] = snapped;
        });
        // Runs at once for an instant snap, otherwise when the tween ends, so the box can't unlock
        // while the last slider is still gliding. Only a slider let go by hand clicks.
        const auto settle = [this, &slider, snapped, isInstant] {
            slider.setPosition(snapped);
            compare();
            if (!isInstant) play("generic-buttonOut");
        };
        if (isInstant) return settle();
        tween(slider, {.time = snapTime, .x = snapped.x, .y = snapped.y, .onComplete = settle},
              snapName(slider));
    }

    void compare() {
        const std::vector<int> grid = get(sliderGrid);
        // The length test also keeps the comparison below from reading past the end of a short
        // grid. The target 2, 4, 3, 4 stands for offsets of -100, -32, 105 and -70.
        if (isSet(sliderComplete) || grid.size() < target.size()) return;
        if (!std::equal(target.begin(), target.end(), grid.begin())) return;
        set(sliderComplete);
        // A slider still in the player's hand lets go, and goes back to its stop.
        stage().clearFocus();
        // One slider's tween can finish while another is held, and the held one counts by its last
        // saved stop. Clearing _dragged here makes its later release do nothing.
        if (_dragged) returnToStop(*std::exchange(_dragged, nullptr), grid);
        play("area1-sliderPuzzleUnlock");
        // sliderComplete is set already, so a player who leaves during this delay finds the hatch
        // showing on return.
        after(500ms, [this] {
            script<Tamsel>().solvePuzzle();
            play("area1-sliderPuzzleOpen");
            prop("hatch").show();
            prop("punchCard").show();
        });
    }

    // Needs no settling step, as the flags already hold this stop.
    void returnToStop(Prop& slider, const std::vector<int>& grid) {
        const int index = slider.index();
        if (index < 1 || index > int(grid.size())) return;
        const Point stop =
            movedTo(slider, along(slider, centre()) + positions[index - 1][grid[index - 1] - 1]);
        tween(slider, {.time = snapTime, .x = stop.x, .y = stop.y}, snapName(slider));
    }

    void countCanPress() {
        // The reset leaves the count alone, so an eleventh tap before the timer clears it resets
        // the sliders again. The grid is emptied first, or placeSliders() would send them back to
        // their saved stops.
        if (++_canPresses >= resetPresses) {
            set(sliderGrid, {});
            for (Prop& slider : props("slider")) {
                // A snap still running would carry the slider off to its old stop after the reset.
                cancelTween(snapName(slider));
                slider.setPosition(centre() + startOffset(slider));
            }
            placeSliders();
        }
        after(1000ms, "resetPresses", [this] { _canPresses = 0; });
    }

    /// Every slider starts at its first position.
    static Point startOffset(const Prop& slider) {
        const double first = positions[slider.index() - 1][0];
        // Begins with the current offset so that the slider keeps its place across its axis.
        // Slider 3, for example, gets 35 along it.
        Point offset = slider.getPosition() - centre();
        (isVertical(slider) ? offset.y : offset.x) = first;
        return offset;
    }

    // The slider in the player's hand, or null. Moves and releases count only for this one.
    Prop* _dragged = nullptr;
    double _grip = 0;
    int _canPresses = 0;
};

} // namespace game::area1
