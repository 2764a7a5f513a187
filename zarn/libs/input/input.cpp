#include "zarn/libs/input/input.h"

#include "engine/base/lookup.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>

namespace Pondrel {
namespace {

using engine::lookUp;

constexpr std::array mouseButtons{MouseButton::primary, MouseButton::secondary,
                                  MouseButton::middle};
constexpr std::array scrollButtons{MouseScroll::left, MouseScroll::right, MouseScroll::up,
                                   MouseScroll::down};

ButtonState nextState(std::optional<ButtonState> state, ButtonPhase phase) {
    using enum ButtonState;
    if (phase == ButtonPhase::Down) return !state || state == Released ? JustPressed : Pressed;
    return state == JustReleased || state == Released ? Released : JustReleased;
}

ButtonPhase phaseOf(bool isDown) {
    return isDown ? ButtonPhase::Down : ButtonPhase::Up;
}

int directionOf(double amount) {
    return (amount > 0) - (amount < 0);
}

} // namespace

Input::Input() : button(&platform().diagnostics()), thumbstick(&platform().diagnostics()) {}

void Input::init() {
    _players = {};
    for (Player& player : _players) {
        for (const char* name : mouseButtons) {
            player.phases[name] = ButtonPhase::Up;
            player.states[name] = ButtonState::Released;
        }
    }
    engine::Input& events = platform().input();
    events.mouse.listen(_owner, [this](const engine::MouseEvent& event) { onMouse(event); });
    events.key.listen(_owner, [this](const engine::KeyEvent& event) { return onKey(event); });
    events.axis.listen(_owner, [this](const engine::AxisEvent& event) { onAxis(event); });
}

void Input::destroy() {
    _owner.cancelAll();
}

void Input::update(double) {
    for (int player = 1; player <= playerCount; ++player) {
        for (const auto& [name, phase] : _players[indexOf(player)].phases) {
            setButtonState(name, nextState(getButtonState(name, player), phase), player);
        }
    }
    // The wheel has no release of its own.
    for (const char* name : scrollButtons) {
        if (getButtonState(name) == ButtonState::Pressed) setButtonPhase(name, ButtonPhase::Up);
    }
}

std::size_t Input::indexOf(int player) {
    return player >= 1 && player <= playerCount ? static_cast<std::size_t>(player - 1) : 0;
}

void Input::registerAction(const std::string& action, Names buttons, int player) {
    auto& actions = _players[indexOf(player)].actions;
    if (buttons.empty()) {
        actions.erase(action);
    } else {
        actions[action] = std::move(buttons);
    }
}

Input::Names Input::getAction(std::string_view action, int player) const {
    return lookUp(_players[indexOf(player)].actions, action).value_or(Names{std::string(action)});
}

Input::Names Input::getActionsFromButton(std::string_view name, int player) const {
    Names actions;
    for (const auto& [action, buttons] : _players[indexOf(player)].actions) {
        if (std::ranges::count(buttons, name) > 0) actions.push_back(action);
    }
    if (actions.empty()) actions.emplace_back(name);
    return actions;
}

void Input::mapControls(ControlMapping mapping, int player) {
    _players[indexOf(player)].mapping = std::move(mapping);
}

std::string Input::getMappedName(std::string_view name, int player) const {
    return lookUp(_players[indexOf(player)].mapping.buttons, name).value_or(std::string(name));
}

void Input::setButtonPhase(const std::string& name, ButtonPhase phase, int player) {
    _players[indexOf(player)].phases[name] = phase;
}

std::optional<ButtonPhase> Input::getButtonPhase(std::string_view name, int player) const {
    return lookUp(_players[indexOf(player)].phases, name);
}

bool Input::isButtonInPhase(std::string_view name, ButtonPhase phase, int player) const {
    return getButtonPhase(name, player) == phase;
}

void Input::setButtonState(std::string_view name, ButtonState state, int player) {
    // Compared with the button's own state: an action of the same name may have other buttons,
    // and those must not hold this one back.
    if (getButtonState(name, player) == state) return;
    const std::string raw = getMappedName(name);
    for (const std::string& action : getActionsFromButton(raw, player)) {
        button.emit({.button = action, .raw = raw, .state = state, .playerNumber = player});
    }
    _players[indexOf(player)].states[raw] = state;
}

std::optional<ButtonState> Input::getButtonState(std::string_view name, int player) const {
    return lookUp(_players[indexOf(player)].states, getMappedName(name));
}

bool Input::isButtonInState(std::string_view action, ButtonState state, int player) const {
    if (action.empty()) return isAnyButtonInState(state, player).has_value();
    return std::ranges::any_of(getAction(action, player), [&](const std::string& name) {
        return getButtonState(name, player) == state;
    });
}

std::optional<std::string> Input::isAnyButtonInState(ButtonState state, int player) const {
    for (const auto& [name, itsState] : _players[indexOf(player)].states) {
        if (itsState == state) return name;
    }
    return std::nullopt;
}

bool Input::isButtonPressed(std::string_view action, int player) const {
    return isButtonInState(action, ButtonState::Pressed, player);
}

bool Input::isButtonReleased(std::string_view action, int player) const {
    return isButtonInState(action, ButtonState::Released, player);
}

bool Input::wasButtonJustPressed(std::string_view action, int player) const {
    return isButtonInState(action, ButtonState::JustPressed, player);
}

bool Input::wasButtonJustReleased(std::string_view action, int player) const {
    return isButtonInState(action, ButtonState::JustReleased, player);
}

bool Input::onKey(const engine::KeyEvent& event) {
    setButtonPhase(event.keyName, phaseOf(event.isDown), event.playerNumber);
    return _catchBackButton && event.keyName == "back";
}

void Input::onMouse(const engine::MouseEvent& event) {
    const auto pressIfScrolled = [this](double amount, double before, const char* forwards,
                                        const char* backwards) {
        if (amount == before || amount == 0) return;
        setButtonPhase(amount > 0 ? forwards : backwards, ButtonPhase::Down);
    };
    const engine::Point before = _mouse ? _mouse->scroll : engine::Point{};
    pressIfScrolled(event.scroll.x, before.x, MouseScroll::right, MouseScroll::left);
    pressIfScrolled(event.scroll.y, before.y, MouseScroll::up, MouseScroll::down);

    setButtonPhase(MouseButton::primary, phaseOf(event.isPrimaryDown));
    setButtonPhase(MouseButton::secondary, phaseOf(event.isSecondaryDown));
    setButtonPhase(MouseButton::middle, phaseOf(event.isMiddleDown));
    _mouse = event;
}

std::optional<engine::Point> Input::getMousePosition() const {
    return _mouse ? std::optional(_mouse->position) : std::nullopt;
}

double Input::getMouseX() const {
    return getMousePosition().value_or(display().screen().centre()).x;
}

double Input::getMouseY() const {
    return getMousePosition().value_or(display().screen().centre()).y;
}

std::optional<double> Input::getMouseScrollX() const {
    return _mouse ? std::optional(_mouse->scroll.x) : std::nullopt;
}

std::optional<double> Input::getMouseScrollY() const {
    return _mouse ? std::optional(_mouse->scroll.y) : std::nullopt;
}

std::optional<int> Input::getMouseScrollDirectionX() const {
    return _mouse ? std::optional(directionOf(_mouse->scroll.x)) : std::nullopt;
}

std::optional<int> Input::getMouseScrollDirectionY() const {
    return _mouse ? std::optional(directionOf(_mouse->scroll.y)) : std::nullopt;
}

bool Input::wasMouseJustScrolledOnX() const {
    return wasButtonJustPressed(MouseScroll::left) || wasButtonJustPressed(MouseScroll::right);
}

bool Input::wasMouseJustScrolledOnY() const {
    return wasButtonJustPressed(MouseScroll::up) || wasButtonJustPressed(MouseScroll::down);
}

} // namespace Pondrel
