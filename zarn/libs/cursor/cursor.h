#pragma once

#include "engine/display/group.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"

#include <map>
#include <string_view>

namespace Pondrel {

/// The pointer that the game draws itself. Callers place it and choose its look; it keeps itself
/// on the screen and fades when it is left alone. On phones and tablets it stays disabled.
class Cursor {
public:
    using Object = engine::Handle<engine::DisplayObject>;

    struct Params {
        std::optional<engine::Rgba> highlightColour{};
        bool hideWhenIdle = false;
        engine::Duration idleTime = 3000ms;
        engine::Duration idleFadeOutTime = 250ms;
    };

    /// A look made from a picture.
    struct StateDefinition {
        std::string name{};
        std::string image{};
        /// Where the picture's centre lies from the cursor's point, in fractions of its size.
        engine::Point offset{};
        std::optional<engine::Rgba> fillColour{};
    };

    static constexpr const char* defaultState = "default";

    void init(const Params& params);
    void destroy();
    void update(double dt = 1);

    /// Has no effect while the cursor is disabled.
    void show();
    void hide();
    /// False while it is hidden, and once it has faded away.
    bool isVisible() const;
    void enable();
    /// Hides it too.
    void disable();
    bool isEnabled() const { return !_isDisabled; }
    void toFront();

    bool onMobile() const;
    bool onDesktop() const;
    bool onConsole() const;
    bool inSimulator() const;

    /// Keeps the cursor within the screen. A move wakes it, unless it is `quiet`.
    void setPosition(engine::Point position, bool quiet = false);
    /// Where it was last put, even if it was disabled then.
    engine::Point getPosition() const;
    /// The box within which its point can be put whatever its look, which stays on the screen.
    engine::Bounds reach() const;
    void setScale(double factor);

    void createState(const StateDefinition& definition);
    void addState(const std::string& name, const Object& object);
    void destroyState(std::string_view name);
    void setState(std::string_view name);
    /// The named look, by default the current one.
    Object getState(std::string_view name = {}) const;
    const std::string& getCurrentState() const { return _currentState; }

    void highlight();
    void unhighlight();
    bool isHighlighted() const { return _isHighlighted; }
    void setHighlightColour(engine::Rgba colour) { _params.highlightColour = colour; }
    std::optional<engine::Rgba> getHighlightColour() const { return _params.highlightColour; }

    void sleep(bool immediate = false);
    /// Also starts the idle countdown afresh.
    void wakeUp();
    bool isIdle() const { return _isIdle; }
    bool isAwake() const { return !_isIdle; }
    void enableIdleTimer(std::optional<engine::Duration> idleTime = {},
                         std::optional<engine::Duration> fadeOutTime = {});
    void disableIdleTimer();
    bool isIdleTimerEnabled() const { return _params.hideWhenIdle; }
    void startIdleTimer();

private:
    /// Where the point can be put in a look that lies so far from it.
    engine::Bounds reachWith(engine::Point offset) const;
    engine::Point keptOnScreen(engine::Point position) const;
    void stopIdleTimer();
    void stopFade();

    Params _params;
    engine::Owned<engine::Group> _visual;
    std::map<std::string, Object, std::less<>> _states;
    std::string _currentState;
    std::optional<engine::Point> _position;
    std::optional<engine::Point> _lastPosition;
    bool _isDisabled = false;
    bool _isIdle = false;
    bool _isHighlighted = false;
    engine::TransitionId _fade{};
    engine::TimerId _idleTimer{};
    engine::Owner _owner;
};

Cursor& cursor();

} // namespace Pondrel
