#pragma once

#include "game/stages/area3/corridor/flags.h"

namespace game::area3 {

/// Farrow's mobile in its alcove, which looks like nothing from here, and the gap high in the side
/// wall with an empty camera bracket.
class Alcove : public StageScript {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-corridor"});
        prop("camera").setVisible(isSet(cameraPlaced));
        onClick("gap", [] {
            changeStage(isSet(cameraPlaced) ? "area3-corridor-perspectivePuzzle-higher-camera"
                                            : "area3-corridor-perspectivePuzzle-higher");
        });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "cctvCamera") return false;
        mountCamera();
        prop("camera").show();
        return true;
    }

    /// The camera goes into the bracket, with its lead to the mess monitor.
    static void mountCamera() {
        drop("cctvCamera");
        set(cameraPlaced);
        play("generic-metalPlace");
    }
};

/// The empty gap up close, with the bracket and the lead marked "TO MESS MONITOR".
class CameraGap : public StageScript {
public:
    void onBuild() override { enterArea("area3", BackTo{"area3-corridor-perspectivePuzzle"}); }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "cctvCamera") return false;
        Alcove::mountCamera();
        changeStage("area3-corridor-perspectivePuzzle-higher-camera");
        return true;
    }
};

} // namespace game::area3
