#pragma once

#include "game/script.h"

namespace game {

/// How far the shark has got on its circuit of area 1's windows, from 1 to 3.
class Shark : public SharedScript {
public:
    void onBuild() override { setCurrentLocation(getCurrentLocation()); }

    int getCurrentLocation() const { return get(location, 1); }
    void setCurrentLocation(int place) { set(location, place); }
    void nextLocation() { setCurrentLocation(getCurrentLocation() % places + 1); }

private:
    static constexpr int places = 3;
    static constexpr auto location = Flag<int>{"sharkLocation"}.within(1, places);
};

} // namespace game
