#pragma once

#include "game/scripts/puzzle.h"
#include "game/stages/area3/poolTable/puzzle/flags.h"

namespace game::area3 {

/// One face of the pool box, up close: eight shapes, each of which slides out and lights when it
/// is switched on. The box opens when all four faces stand as the table says.
class PoolBoxFace : public Puzzle {
public:
    explicit PoolBoxFace(std::string_view side) : _face(boxFace(side)) {}

    void onBuild() override {
        enterArea("area3", BackTo{"area3-poolTable-puzzle"});
        const Sequence sequence = storedSequence(_face);
        for (Prop& lit : props("shape").with("state", "on")) lit.setLit(false);
        for (Prop& rest : props("shape").with("state", "off")) {
            const std::string shape = rest.property("shape").text();
            _restsAt[shape] = rest.getPosition();
            if (const auto state = sequence.find(shape);
                state != sequence.end() && state->second == "on") {
                Prop& lit = litShape(shape);
                lit.setPosition(rest.getPosition() + slideOf(shape));
                lit.setLit(true);
            }
        }
        onUpdate(0);
        onClick("shape", [this](Prop& shape) { flip(shape.property("shape").text()); });
        openIfAllMatch();
    }

    void onUpdate(double) override {
        for (Prop& rest : props("shape").with("state", "off")) {
            rest.setPosition(litShape(rest.property("shape").text()).getPosition());
        }
    }

private:
    static constexpr Duration slideTime = 150ms;
    static constexpr double unlit = 0.01;

    /// How far a shape slides out when it is switched on: each has its own way, a compass point
    /// apart, and the slant ones about as far.
    static Point slideOf(std::string_view shape) {
        constexpr double straight = 48;
        constexpr double slant = 33;
        constexpr std::array<Point, 8> slides{{{0, -straight},
                                               {slant, -slant},
                                               {straight, 0},
                                               {slant, slant},
                                               {0, straight},
                                               {-slant, slant},
                                               {-straight, 0},
                                               {-slant, -slant}}};
        const auto place = std::ranges::find(boxShapes, shape) - boxShapes.begin();
        return place < static_cast<long>(slides.size()) ? slides[static_cast<std::size_t>(place)]
                                                        : Point{};
    }

    Prop& litShape(std::string_view shape) const {
        return props("shape").with("state", "on").with("shape", shape).first();
    }

    void flip(const std::string& shape) {
        Prop& lit = litShape(shape);
        if (isSet(allSequencesCorrect) || isTweening(lit)) return;
        Sequence sequence = storedSequence(_face);
        const bool isOn = sequence[shape] != "on";
        sequence[shape] = isOn ? "on" : "off";
        set(_face.sequence, sequence);
        set(_face.isCorrect, isMatched(_face, sequence));

        const Point to = _restsAt[shape] + (isOn ? slideOf(shape) : Point{});
        tween(lit, {.time = slideTime,
                    .easing = Easing::InOutQuad,
                    .x = to.x,
                    .y = to.y,
                    .alpha = isOn ? 1.0 : unlit,
                    .onComplete = [isOn] { play(isOn ? "generic-beep" : "generic-metalPlace"); }});
        openIfAllMatch();
    }

    /// Judged on what is stored, so that a player who leaves mid-slide loses nothing, and a
    /// face that is found right at a later visit still opens the box.
    void openIfAllMatch() {
        if (isSet(allSequencesCorrect) || !areAllFacesMatched()) return;
        set(allSequencesCorrect);
        succeed({.sound = "generic-doorUnlock", .leaveFor = "area3-poolTable-puzzle"});
    }

    const BoxFace& _face;
    /// Where each shape sits when it is off; the resting picture follows the lit one about.
    std::map<std::string, Point> _restsAt;
};

} // namespace game::area3
