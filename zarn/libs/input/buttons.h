#pragma once

#include "zarn/libs/input/button_state.h"

#include <string>

namespace Pondrel {

/// Where a button physically is.
enum class ButtonPhase { Up, Down };
enum class ThumbStick { Left, Right };

namespace MouseButton {
inline constexpr const char* primary = "primary";
inline constexpr const char* secondary = "secondary";
inline constexpr const char* middle = "middle";
} // namespace MouseButton

/// The buttons that a notch of the wheel presses for a moment.
namespace MouseScroll {
inline constexpr const char* left = "scrollLeft";
inline constexpr const char* right = "scrollRight";
inline constexpr const char* up = "scrollUp";
inline constexpr const char* down = "scrollDown";
} // namespace MouseScroll

namespace MouseScrollDirection {
inline constexpr int left = -1;
inline constexpr int right = 1;
inline constexpr int up = 1;
inline constexpr int down = -1;
} // namespace MouseScrollDirection

namespace ControllerType {
inline constexpr const char* nimbus = "Nimbus";
inline constexpr const char* switchPro = "Pro Controller";
} // namespace ControllerType

/// A change of a button's state, sent once for each action that the button is bound to.
struct ButtonEvent {
    /// The action, or the button's own name when it is bound to none.
    std::string button{};
    /// The button's name after mapping.
    std::string raw{};
    ButtonState state = ButtonState::Released;
    int playerNumber = 1;

    bool isPressOf(std::string_view action) const {
        return state == ButtonState::JustPressed && button == action;
    }
};

} // namespace Pondrel
