#pragma once

#include "game/scripts/lamps.h"

#include <string>

namespace game::area2 {

/// The sofa, whose cushions lift one at a time to show what has fallen down the back.
class Sofa : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        showCushions();
        blinkBatteryLight(stage());
        props("playButton").hide();
        props("playLight").hide();
        onClick("cushion", [this](Prop& cushion) {
            _lifted = cushion.property("cushion").text();
            showCushions();
        });
        onClick("liftedCushion", [this] {
            _lifted.clear();
            showCushions();
        });
    }

private:
    void showCushions() {
        for (Prop& cushion : props("cushion")) {
            cushion.setVisible(cushion.property("cushion") != std::string_view(_lifted));
        }
        for (Prop& lifted : props("liftedCushion")) {
            lifted.setVisible(lifted.property("cushion") == std::string_view(_lifted));
        }
    }

    /// Every visit finds the cushions down.
    std::string _lifted;
};

} // namespace game::area2
