/*
 * Turns SDL's controller events into the engine's key and axis events. A device that is added is
 * opened, given a player number by Input and kept in _controllers under SDL's instance id. Its
 * buttons and axes are looked up by that id and posted for its player, and events with an unknown
 * id are dropped. Removal closes the device and disconnects the player.
 */
#include "engine/input/controllers.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// A stick at rest is never quite at its middle.
constexpr double deadZone = 0.15;
/// The gap between these keeps a trigger that is held half way from chattering.
constexpr double triggerPressedAt = 0.5;
constexpr double triggerReleasedAt = 0.3;
// Five eighths of the full strength, for a quarter of a second.
constexpr Uint16 rumbleStrength = 0xa000;
constexpr Uint32 rumbleMilliseconds = 250;

// Cuts out the dead zone and stretches the rest over the whole range, so that values start from 0
// at its edge instead of jumping. Position 3000 is about 0.09 and gives 0; 16384 is about 0.5 and
// gives (0.5 - 0.15) / 0.85, about 0.41. The lowest position, -32768, lies just beyond -1 and is
// cut to it.
double normalised(int position) {
    const double value = static_cast<double>(position) / SDL_JOYSTICK_AXIS_MAX;
    const double beyond = std::min((std::abs(value) - deadZone) / (1 - deadZone), 1.0);
    return beyond > 0 ? std::copysign(beyond, value) : 0;
}

} // namespace

struct Controllers::Controller {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> device{
        nullptr, SDL_GameControllerClose};
    int player = 0;
    std::array<double, SDL_CONTROLLER_AXIS_MAX> axes{};
};

Controllers::Controllers(Input& input) : _input(input) {
    // Buttons are reported by where they sit, not by the letter printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    _hasStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_hasStarted) logWarning("Controllers cannot be used: {}", SDL_GetError());
}

Controllers::~Controllers() {
    // The devices must be closed before their subsystem is shut down, and members would go only
    // after this body.
    _controllers.clear();
    if (_hasStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Controllers::handle(const SDL_Event& event) {
    switch (event.type) {
    // Here `which` is a device index; in the other events it is the instance id.
    case SDL_CONTROLLERDEVICEADDED: return open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return close(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return postButton(event.cbutton.which, event.cbutton.button,
                          event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION:
        return postAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
    default: return;
    }
}

void Controllers::open(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device announced twice must not become two players.
    if (_controllers.contains(instance)) return;
    const auto controller = std::make_shared<Controller>();
    controller->device.reset(SDL_GameControllerOpen(deviceIndex));
    if (!controller->device) return;

    Callback vibrate;
    if (SDL_GameControllerHasRumble(controller->device.get())) {
        // Input keeps this callback, so a strong pointer in it would hold the device open after
        // close.
        vibrate = [weak = std::weak_ptr(controller)] {
            const auto connected = weak.lock();
            if (!connected) return;
            SDL_GameControllerRumble(connected->device.get(), rumbleStrength, rumbleStrength,
                                     rumbleMilliseconds);
        };
    }
    const char* name = SDL_GameControllerName(controller->device.get());
    controller->player = _input.connect(name ? name : "Controller", std::move(vibrate));
    _controllers[instance] = controller;
}

void Controllers::close(std::int32_t instance) {
    // The handle is empty for a device that was never opened.
    if (const auto entry = _controllers.extract(instance))
        _input.disconnect(entry.mapped()->player);
}

void Controllers::postButton(std::int32_t instance, int button, bool isDown) {
    const auto entry = _controllers.find(instance);
    const auto name = nameOfControllerButton(button);
    if (entry == _controllers.end() || !name) return;
    _input.post(
        KeyEvent{.keyName = *name, .isDown = isDown, .playerNumber = entry->second->player});
}

void Controllers::postAxis(std::int32_t instance, int axis, int position) {
    const auto entry = _controllers.find(instance);
    if (entry == _controllers.end() || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const int player = entry->second->player;
    const double value = normalised(position);
    // Movement within the dead zone stays at 0 and so posts nothing.
    if (std::exchange(entry->second->axes.at(axis), value) == value) return;
    _input.post(AxisEvent{.axis = axis + 1, .value = value, .playerNumber = player});

    const auto trigger = nameOfTrigger(axis);
    // Between the two limits the trigger's key stays as it was: 0.6, 0.4, 0.2 posts a press,
    // nothing, then a release. Input drops a press or release that repeats the last one.
    if (!trigger || (value > triggerReleasedAt && value < triggerPressedAt)) return;
    _input.post(
        KeyEvent{.keyName = *trigger, .isDown = value >= triggerPressedAt, .playerNumber = player});
}

} // namespace engine
