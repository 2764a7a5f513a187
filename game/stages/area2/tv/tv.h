#pragma once

#include "game/scripts/lamps.h"
#include "game/stages/area2/tv/flags.h"

#include <algorithm>
#include <array>

namespace game::area2 {

/// The television and its recorder. Static, until the security tape from the corridor goes in;
/// then the film runs, and after each run a sequence of stills of the mirror fades up, one on top
/// of another.
class Television : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        prop<Animation>("clue").pause();
        prop<Animation>("static").pause();
        blinkBatteryLight(stage());
        props("playButton").hide();
        props("playLight").hide();
        for (Prop& still : props("fakeClue")) still.setLit(false);
        prop("clue").toFront();
        prop<Animation>("clue").onEnded([this] { showStills(); });
        showScreen();
        onClick("tv", [] { say("|There's never anything good on.|"); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "vhsTape") return false;
        play("area2-vcrInsert");
        drop("vhsTape");
        set(clueRevealed);
        after(1s, [this] { showScreen(); });
        return true;
    }

private:
    /// Which still shows at each step after a run of the film, counted from 1.
    static constexpr std::array sequence{1, 2, 1, 3, 4, 1, 6, 1, 5, 1};
    static constexpr Duration fadeDelay = 250ms;
    static constexpr Duration fadeTime = 250ms;
    static constexpr Duration betweenSteps = 500ms;
    static constexpr int firstFrameOfARun = 10;

    void showScreen() {
        Animation& film = prop<Animation>("clue");
        Animation& snow = prop<Animation>("static");
        if (isSet(clueRevealed)) {
            // The first run after coming in starts part way through, but never past the film's end,
            // whose report would start the stills under a running film.
            const int last = film.countFrames();
            film.setFrame(randomInRange(std::min(firstFrameOfARun, last), last), true);
            film.resume();
            film.show();
            props("fakeClue").show();
            snow.pause();
            snow.hide();
        } else {
            snow.resume();
            film.pause();
            film.hide();
            props("fakeClue").hide();
        }
    }

    void showStills() {
        prop<Animation>("clue").pause();
        int place = 0;
        for (Prop& still : props("fakeClue")) {
            if (++place > 1) still.setLit(false);
        }
        fadeUp(0);
    }

    void fadeUp(std::size_t step) {
        if (step == sequence.size()) return rewind();
        Prop& still = props("fakeClue")[sequence[step] - 1];
        still.toFront();
        still.setLit(false);
        tween(still, {.time = fadeTime, .delay = fadeDelay, .alpha = 1, .onComplete = [this, step] {
                          if (step + 1 == sequence.size()) return rewind();
                          after(betweenSteps, [this, step] { fadeUp(step + 1); });
                      }});
    }

    void rewind() {
        for (Prop& still : props("fakeClue")) still.setLit(false);
        Animation& film = prop<Animation>("clue");
        film.setFrame(1, true);
        film.resume();
    }
};

} // namespace game::area2
