/*
 * Turns SDL key codes, controller buttons and trigger axes into the engine's key names, and tells
 * whether a string is such a name. Both directions read the same constant tables, so an entry
 * added to a table is at once produced and accepted. Lookups are linear scans that take the first
 * match.
 */
#include "engine/input/key_names.h"

#include "engine/input/key_codes.h"

#include <SDL.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

struct Named {
    int code;
    std::string_view name;
};

// The first 36 characters must keep this order, since nameOfKey indexes them by scan code; the
// punctuation after them may stand in any order.
constexpr std::string_view characterKeys = "abcdefghijklmnopqrstuvwxyz1234567890`-=[];',./\\";

// clang-format off
constexpr Named namedKeys[] = {
    {SDLK_SPACE, "space"}, {SDLK_RETURN, "enter"}, {SDLK_TAB, "tab"}, {SDLK_ESCAPE, "escape"},
    {SDLK_AC_BACK, "back"}, {SDLK_BACKSPACE, "deleteBack"}, {SDLK_DELETE, "deleteForward"},
    {SDLK_INSERT, "insert"}, {SDLK_HOME, "home"}, {SDLK_END, "end"},
    {SDLK_PAGEUP, "pageUp"}, {SDLK_PAGEDOWN, "pageDown"},
    {SDLK_UP, "up"}, {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"},
    {SDLK_CAPSLOCK, "capsLock"}, {SDLK_PRINTSCREEN, "printScreen"}, {SDLK_PAUSE, "pause"},
    {SDLK_APPLICATION, "menu"},
    {SDLK_F1, "f1"}, {SDLK_F2, "f2"}, {SDLK_F3, "f3"}, {SDLK_F4, "f4"}, {SDLK_F5, "f5"},
    {SDLK_F6, "f6"}, {SDLK_F7, "f7"}, {SDLK_F8, "f8"}, {SDLK_F9, "f9"}, {SDLK_F10, "f10"},
    {SDLK_F11, "f11"}, {SDLK_F12, "f12"},
    {SDLK_LSHIFT, "leftShift"}, {SDLK_LCTRL, "leftControl"}, {SDLK_LALT, "leftAlt"},
    {SDLK_LGUI, "leftCommand"},
    {SDLK_RSHIFT, "rightShift"}, {SDLK_RCTRL, "rightControl"}, {SDLK_RALT, "rightAlt"},
    {SDLK_RGUI, "rightCommand"},
    {SDLK_KP_0, "numPad0"}, {SDLK_KP_1, "numPad1"}, {SDLK_KP_2, "numPad2"}, {SDLK_KP_3, "numPad3"},
    {SDLK_KP_4, "numPad4"}, {SDLK_KP_5, "numPad5"}, {SDLK_KP_6, "numPad6"}, {SDLK_KP_7, "numPad7"},
    {SDLK_KP_8, "numPad8"}, {SDLK_KP_9, "numPad9"}, {SDLK_KP_ENTER, "numPadEnter"},
    {SDLK_KP_PLUS, "numPad+"}, {SDLK_KP_MINUS, "numPad-"}, {SDLK_KP_MULTIPLY, "numPad*"},
    {SDLK_KP_DIVIDE, "numPad/"}, {SDLK_KP_PERIOD, "numPad."},
};
// clang-format on

constexpr Named controllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonA"},
    {SDL_CONTROLLER_BUTTON_B, "buttonB"},
    {SDL_CONTROLLER_BUTTON_X, "buttonX"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonY"},
    {SDL_CONTROLLER_BUTTON_START, "buttonStart"},
    {SDL_CONTROLLER_BUTTON_BACK, "buttonSelect"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "buttonMode"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulderButton1"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulderButton1"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftJoystickButton"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightJoystickButton"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
};

// These codes are axes, not buttons. They need a table of their own because SDL numbers the two
// separately: 4 is both the left trigger's axis and the Back button.
constexpr Named triggers[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "leftShoulderButton2"},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "rightShoulderButton2"},
};

std::optional<std::string> nameIn(std::span<const Named> table, int code) {
    const auto entry = std::ranges::find(table, code, &Named::code);
    if (entry == table.end()) return std::nullopt;
    return std::string(entry->name);
}

bool isIn(std::span<const Named> table, std::string_view name) {
    return std::ranges::find(table, name, &Named::name) != table.end();
}

} // namespace

bool isKeyName(std::string_view name) {
    // Without the size test, find would also accept the empty string and runs such as "abc".
    return (name.size() == 1 && characterKeys.find(name) != std::string_view::npos) ||
           isIn(namedKeys, name) || isControllerButton(name);
}

// The pad's directions share their names with the arrow keys, so "up" passes here whichever of the
// two sent it.
bool isControllerButton(std::string_view name) {
    return isIn(controllerButtons, name) || isIn(triggers, name);
}

std::optional<std::string> nameOfKey(int keyCode, int scanCode) {
    // SDL's key code for a character key is the character itself, so what the layout types wins
    // over position: on a French layout the key at SDL_SCANCODE_Q gives "a".
    if (std::ranges::find(characterKeys, keyCode) != characterKeys.end()) {
        return std::string(1, static_cast<char>(keyCode));
    }
    if (auto name = nameIn(namedKeys, keyCode)) return name;
    // The letters and digits have consecutive scan codes, in the order of characterKeys.
    if (scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_0) {
        // A layout that types Cyrillic letters ends up here. SDL_SCANCODE_A gives index 0, "a";
        // SDL_SCANCODE_1 lies 26 further on and gives "1"; SDL_SCANCODE_0 gives index 35, "0".
        return std::string(1, characterKeys[scanCode - SDL_SCANCODE_A]);
    }
    if (scanCode == SDL_SCANCODE_GRAVE) return "`";
    return std::nullopt;
}

std::optional<std::string> nameOfControllerButton(int button) {
    return nameIn(controllerButtons, button);
}

std::optional<std::string> nameOfTrigger(int axis) {
    return nameIn(triggers, axis);
}

} // namespace engine
