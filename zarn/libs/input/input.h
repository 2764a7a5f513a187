#pragma once

#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "zarn/libs/input/buttons.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace engine {
struct InputDevice;
}

namespace Pondrel {

/// A player's two thumbsticks; each coordinate runs from -1 to 1.
struct Sticks {
    engine::Point left{};
    engine::Point right{};
};

struct ThumbstickEvent {
    Sticks values{};
    int player = 1;
};

/// What a controller's buttons are to be called, and which of its axes make each stick.
struct ControlMapping {
    struct Axes {
        int x = 0;
        int y = 0;
    };
    struct StickAxes {
        Axes left{};
        Axes right{};
    };

    std::map<std::string, std::string, std::less<>> buttons{};
    /// Without it, both sticks follow whichever moved last.
    std::optional<StickAxes> axis{};
};

/// Turns raw mouse, key and controller events into button states that change once a frame, and
/// binds buttons to named actions. A name that is no action stands for the button of that name.
/// Players count from 1 to 4; any other number is taken as 1.
class Input {
public:
    using Names = std::vector<std::string>;

    Input();
    void init();
    void destroy();
    /// Moves every button on by one step, sending `button` for each change.
    void update(double dt = 1);

    /// An empty list unbinds the action.
    void registerAction(const std::string& action, Names buttons, int player = 1);
    Names getAction(std::string_view action, int player = 1) const;
    Names getActionsFromButton(std::string_view button, int player = 1) const;
    void mapControls(ControlMapping mapping, int player = 1);
    std::string getMappedName(std::string_view name, int player = 1) const;
    void shouldBackButtonBeCaught(bool isCaught) { _catchBackButton = isCaught; }
    bool shouldBackButtonBeCaught() const { return _catchBackButton; }

    void setButtonPhase(const std::string& button, ButtonPhase phase, int player = 1);
    std::optional<ButtonPhase> getButtonPhase(std::string_view button, int player = 1) const;
    bool isButtonInPhase(std::string_view button, ButtonPhase phase, int player = 1) const;
    void setButtonState(std::string_view button, ButtonState state, int player = 1);
    std::optional<ButtonState> getButtonState(std::string_view button, int player = 1) const;
    /// Whether any button of the action is in the state; with an empty name, any button at all.
    bool isButtonInState(std::string_view action, ButtonState state, int player = 1) const;
    /// The first button found in the state.
    std::optional<std::string> isAnyButtonInState(ButtonState state, int player = 1) const;
    /// False in the frame of the press itself.
    bool isButtonPressed(std::string_view action, int player = 1) const;
    bool isButtonReleased(std::string_view action, int player = 1) const;
    bool wasButtonJustPressed(std::string_view action, int player = 1) const;
    bool wasButtonJustReleased(std::string_view action, int player = 1) const;

    /// These give nothing before the first mouse event, but X and Y give the screen's centre.
    std::optional<engine::Point> getMousePosition() const;
    double getMouseX() const;
    double getMouseY() const;
    std::optional<double> getMouseScrollX() const;
    std::optional<double> getMouseScrollY() const;
    std::optional<int> getMouseScrollDirectionX() const;
    std::optional<int> getMouseScrollDirectionY() const;
    bool wasMouseJustScrolledOnX() const;
    bool wasMouseJustScrolledOnY() const;

    /// The stored values themselves: what is written stays until the stick next moves.
    engine::Point& getStickValues(ThumbStick stick, int player = 1);
    double getStickDistance(ThumbStick stick, int player = 1);
    /// Degrees clockwise from straight up, which is 360; nothing while the stick is at rest.
    std::optional<double> getStickAngle(ThumbStick stick, double offset = 0, int player = 1);

    /// The device's own number, or else the digits of its descriptor.
    std::optional<int> getPlayerNumberFromDevice(const engine::InputDevice& device) const;
    std::optional<engine::InputDevice> getDeviceFromPlayerNumber(int player = 1) const;
    std::optional<std::string> getControllerTypeFromPlayerNumber(int player = 1) const;
    void vibrateDevice(int player = 1);
    int getPlayerCount() const;

    /// Sent from inside `update`, while the service still reports the button's previous state.
    engine::Signal<ButtonEvent> button;
    engine::Signal<ThumbstickEvent> thumbstick;

private:
    template <typename Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    struct Player {
        ByName<ButtonPhase> phases;
        ByName<ButtonState> states;
        ByName<Names> actions;
        ControlMapping mapping;
        Sticks sticks;
    };

    static constexpr int playerCount = 4;
    static std::size_t indexOf(int player);

    void onMouse(const engine::MouseEvent& event);
    bool onKey(const engine::KeyEvent& event);
    void onAxis(const engine::AxisEvent& event);

    std::array<Player, playerCount> _players;
    std::optional<engine::MouseEvent> _mouse;
    bool _catchBackButton = false;
    engine::Owner _owner;
};

Input& input();

} // namespace Pondrel
