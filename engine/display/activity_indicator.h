#pragma once

#include "engine/base/geometry.h"

namespace engine {

class Canvas;

/// The spinner over a dimmed screen that says the program is busy.
class ActivityIndicator {
public:
    bool isShown = false;

    void advance() { _ticks = isShown ? _ticks + 1 : 0; }
    void draw(const Canvas& canvas, const Bounds& screen) const;

private:
    int _ticks = 0;
};

} // namespace engine
