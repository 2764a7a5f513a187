#pragma once

#include <string_view>

namespace engine {

/// Whether a KeyEvent can carry this name. The names are:
///
/// - the character that a key types without shift: "a" to "z", "0" to "9", "`", "-", "=", "[",
///   "]", ";", "'", ",", ".", "/" and the backslash;
/// - "space", "enter", "tab", "escape", "back", "deleteBack", "deleteForward", "insert", "home",
///   "end", "pageUp", "pageDown", "up", "down", "left", "right", "capsLock", "printScreen",
///   "pause", "menu" and "f1" to "f12";
/// - "leftShift", "leftControl", "leftAlt", "leftCommand", and the same with "right";
/// - "numPad0" to "numPad9", "numPadEnter", "numPad+", "numPad-", "numPad*", "numPad/", "numPad.";
/// - the controller buttons of `isControllerButton`.
bool isKeyName(std::string_view name);

/// "buttonA" (the lowest face button), "buttonB", "buttonX", "buttonY", "buttonStart",
/// "buttonSelect", "buttonMode", "leftShoulderButton1" and "rightShoulderButton1" (the bumpers),
/// "leftShoulderButton2" and "rightShoulderButton2" (the triggers), "leftJoystickButton",
/// "rightJoystickButton", and the pad's "up", "down", "left" and "right", named as the arrow keys.
bool isControllerButton(std::string_view name);

} // namespace engine
