#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area4/alien/flags.h"

#include <array>
#include <deque>
#include <set>

namespace game::area4 {

/// The jar's lid: five rings of light. Rings touched together, without a pause of a second and a
/// half, make one note; the lid opens once its last four notes are the mother's call.
class RingLock : public StageScript {
public:
    using Note = std::set<int>;
    /// Her call as the sonar shows it, from the north and clockwise. Ring 1 is the innermost.
    static constexpr std::size_t callLength = 4;
    static const std::array<Note, callLength>& call() {
        static const std::array<Note, callLength> notes{Note{1, 3}, Note{2, 4, 5}, Note{5},
                                                        Note{1, 2, 4}};
        return notes;
    }

    void onBuild() override {
        enterArea("area4", BackTo{"area4-alien"});
        onClick("ring", [this](Prop& ring) { touch(ring); });
    }

private:
    static constexpr Duration pause = 1500ms;
    static constexpr Duration fade = 500ms;
    static constexpr double dark = 0.01;

    std::deque<Note> _notes;
    std::size_t _unanswered = 0;
    Note _note;
    std::set<int> _fading;

    void touch(Prop& ring) {
        const int number = ring.index();
        if (isSet(jarOpen) || _fading.contains(number)) return;
        cancelTimer("fadeInRings");
        after(pause, "fadeInRings", [this] { fadeIn(); });
        _fading.insert(number);
        _note.insert(number);
        play("area4-alienRingFadeOut");
        cancelTween(transition(number, "fadeIn"));
        tween(ring, {.time = fade, .alpha = dark}, transition(number, "fadeOut"));
    }

    void fadeIn() {
        play("area4-alienRingFadeIn");
        for (Prop& ring : props("ring")) {
            const int number = ring.index();
            tween(
                ring,
                {.time = fade, .alpha = 1, .onComplete = [this, number] { _fading.erase(number); }},
                transition(number, "fadeIn"));
        }
        after(fade, [this] { endNote(); });
    }

    void endNote() {
        // A ring touched while the others come back joined the note that has just ended, and its
        // own pause ends on nothing.
        if (_note.empty()) return;
        _notes.push_back(std::exchange(_note, {}));
        if (_notes.size() > callLength) _notes.pop_front();
        if (std::ranges::equal(_notes, call())) {
            open();
        } else if (++_unanswered == callLength) {
            // Every fourth note that opens nothing gets an answer, so that a wrong call is
            // known for one; the lid goes on listening to the last four all the same.
            _unanswered = 0;
            say("|Four notes, and the lid doesn't stir. Not the right ones, then.|");
        }
    }

    void open() {
        set(jarOpen);
        after(500ms, [this] {
            script<Tamsel>().solvePuzzle();
            for (Prop& ring : props("ring")) tween(ring, {.time = 3000ms, .alpha = dark});
            play("area4-alienJarPowerDown", [] {
                play("area4-alienJarLidOpen");
                changeStage("area4-alien");
            });
        });
    }

    static std::string transition(int ring, std::string_view way) {
        return "ring" + std::to_string(ring) + "-" + std::string(way);
    }
};

} // namespace game::area4
