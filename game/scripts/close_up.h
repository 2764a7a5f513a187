#pragma once

#include "game/script.h"

namespace game {

/// All the script that a stage needs if its props look after themselves. Its entry in the stage's
/// data gives the `area`, the stage to go `back` to and, optionally, a `sound` for arriving from
/// there.
class CloseUp : public SharedScript {
public:
    void onBuild() override {
        const std::string back = param("back").text();
        enterArea(param("area").text(), BackTo{back});
        if (param("sound") && cameFrom(back)) play(param("sound").text());
    }
};

} // namespace game
