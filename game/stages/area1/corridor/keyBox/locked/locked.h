/*
 * Drives the chained state of the key box: clicks only rattle the chain, while the bolt cutters
 * set chainRemoved and lead on to the stage "area1-corridor-keyBox". CorridorWalls reads the same
 * flag to choose between the two stages, so later clicks on the cabinet skip this one.
 */
#pragma once

#include "game/stages/area1/corridor/close_up.h"
#include "game/stages/area1/corridor/flags.h"

#include <fmt/core.h>

namespace game::area1 {

/// Renwick's key box, chained shut. It rattles until somebody brings the bolt cutters.
class LockedKeyBox : public CorridorCloseUp {
public:
    void onBuild() override {
        enterFromCorridor();
        prop("chain").setVisible(!isSet(chainRemoved));
        onClick("chain", [] {
            play(fmt::format("area1-chainRattle{}", randomInRange(1, 2)));
            say("|Chained and padlocked. This wants something with long handles.|");
        });
    }

    // The target prop is ignored, so the cutters work on whichever prop receives them. Another
    // item returns false and changes nothing.
    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "boltCutters") return false;
        script<Tamsel>().solvePuzzle();
        prop("chain").hide();
        set(chainRemoved);
        play("area1-boltCutters");
        drop("boltCutters");
        // The chain is hidden at once, and the half second shows the box without it before the
        // stage changes.
        after(500ms, [] { changeStage("area1-corridor-keyBox"); });
        return true;
    }
};

} // namespace game::area1
