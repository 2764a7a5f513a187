#pragma once

#include "engine/base/geometry.h"

#include <string>

namespace engine {

/// A finger, or the mouse while its primary button is held. Positions are in content units.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Point position{};
    Point start{};
    int id = 0;
};

/// A touch or click that ended about where it began.
struct TapEvent {
    Point position{};
    /// 2 for the second tap of a double tap.
    int numTaps = 1;
};

/// The mouse's whole state after a move, a button or a wheel notch.
struct MouseEvent {
    Point position{};
    Point scroll{};
    bool isPrimaryDown = false;
    bool isSecondaryDown = false;
    bool isMiddleDown = false;
};

/// A keyboard key or a controller button; key_names.h lists the names.
struct KeyEvent {
    std::string keyName{};
    bool isDown = false;
    bool isCtrlDown = false;
    /// The controller's player, from 1; 0 for the keyboard.
    int playerNumber = 0;
    /// The keyboard's own repeat of a key that is held.
    bool isRepeat = false;
};

/// A controller's stick or trigger. Axes 1 and 2 are the left stick's x and y, 3 and 4 the right
/// stick's, 5 and 6 the triggers.
struct AxisEvent {
    int axis = 1;
    /// From -1 to 1.
    double value = 0;
    int playerNumber = 1;
};

} // namespace engine
