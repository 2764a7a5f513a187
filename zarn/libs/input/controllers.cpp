// The part of Input that deals with thumbsticks and with the devices themselves.

#include "engine/input/input.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/pondrel.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

namespace Pondrel {
namespace {

void follow(engine::Point& stick, ControlMapping::Axes axes, const engine::AxisEvent& event) {
    if (event.axis == axes.x) stick.x = event.value;
    if (event.axis == axes.y) stick.y = event.value;
}

} // namespace

void Input::onAxis(const engine::AxisEvent& event) {
    const std::size_t index = indexOf(event.playerNumber);
    Sticks& sticks = _players[index].sticks;
    if (const auto& axes = _players[index].mapping.axis) {
        follow(sticks.left, axes->left, event);
        follow(sticks.right, axes->right, event);
    } else {
        for (engine::Point* stick : {&sticks.left, &sticks.right}) {
            follow(*stick, {.x = 1, .y = 2}, event);
            follow(*stick, {.x = 3, .y = 4}, event);
        }
    }
    thumbstick.emit({.values = sticks, .player = static_cast<int>(index) + 1});
}

engine::Point& Input::getStickValues(ThumbStick stick, int player) {
    Sticks& sticks = _players[indexOf(player)].sticks;
    return stick == ThumbStick::Left ? sticks.left : sticks.right;
}

double Input::getStickDistance(ThumbStick stick, int player) {
    const engine::Point values = getStickValues(stick, player);
    return std::hypot(values.x, values.y);
}

std::optional<double> Input::getStickAngle(ThumbStick stick, double offset, int player) {
    const engine::Point values = getStickValues(stick, player);
    if (values == engine::Point{}) return std::nullopt;
    const double degrees = std::atan2(values.x, -values.y) * 180 / std::numbers::pi;
    return (degrees > 0 ? degrees : degrees + 360) + offset;
}

std::optional<int> Input::getPlayerNumberFromDevice(const engine::InputDevice& device) const {
    if (device.playerNumber > 0) return device.playerNumber;
    std::string digits = device.descriptor;
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<engine::InputDevice> Input::getDeviceFromPlayerNumber(int player) const {
    for (const engine::InputDevice& device : platform().input().devices()) {
        if (getPlayerNumberFromDevice(device) == player) return device;
    }
    return std::nullopt;
}

std::optional<std::string> Input::getControllerTypeFromPlayerNumber(int player) const {
    const auto device = getDeviceFromPlayerNumber(player);
    return device ? std::optional(device->displayName) : std::nullopt;
}

void Input::vibrateDevice(int player) {
    const auto device = getDeviceFromPlayerNumber(player);
    if (device && device->vibrate) device->vibrate();
}

int Input::getPlayerCount() const {
    std::set<int> players;
    for (const engine::InputDevice& device : platform().input().devices()) {
        if (const auto player = getPlayerNumberFromDevice(device)) players.insert(*player);
    }
    return static_cast<int>(players.size());
}

} // namespace Pondrel
