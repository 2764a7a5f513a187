#pragma once

#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "engine/input/raw_input.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

class Clock;
class Display;
class Pointers;

/// A connected controller.
struct InputDevice {
    /// "Gamepad 1" and so on.
    std::string descriptor{};
    std::string displayName{};
    int playerNumber = 1;
    /// Empty when the device cannot vibrate.
    Callback vibrate{};
};

/// Turns what the devices report into events, at the start of each tick. A button changes at most
/// once a tick, so a press shorter than a tick is still seen by those who look once a tick. Each
/// wheel notch has a tick, and is followed in the next by a mouse event with no scroll.
class Input {
public:
    Input(Display& display, const Clock& clock, ErrorTrap& trap, bool hasMouse);
    ~Input();

    Signal<MouseEvent> mouse;
    /// A key that is held down is not repeated. A text entry that has the focus
    /// sees a key first, and can keep it back.
    Signal<KeyEvent> key;
    Signal<AxisEvent> axis;
    /// Touches and taps that no display object has handled.
    Signal<TouchEvent> touch;
    Signal<TapEvent> tap;
    /// The back key was let go, and nobody handled it.
    Signal<> unhandledBack;

    /// Until this is on, a second finger is ignored.
    void setMultitouch(bool isOn);

    const std::vector<InputDevice>& devices() const { return _devices; }
    /// Adds a controller as the first player who has none, and gives that player's number.
    int connect(std::string displayName, Callback vibrate = {});
    void disconnect(int playerNumber);

    /// The one way in, for real devices and for tests alike.
    void post(raw::Event event);
    /// Whether everything posted has been delivered.
    bool isIdle() const;
    /// Delivers what can be delivered in this tick.
    void update();

private:
    /// The pace of a key, or of the pointer as a whole.
    struct Pace {
        bool isDown = false;
        std::int64_t readyTick = 0;
    };

    /// False when the event has to wait for a later tick.
    bool isDue(const raw::Event& event);
    void deliver(const raw::Event& event);
    void deliverKey(const KeyEvent& event);
    void noteChange(Pace& pace, bool isDown) const;
    Pace& paceOf(const KeyEvent& event);

    Display& _display;
    const Clock& _clock;
    ErrorTrap& _trap;
    std::unique_ptr<Pointers> _pointers;
    std::deque<raw::Event> _queue;
    std::vector<InputDevice> _devices;
    /// By player and name.
    std::map<std::pair<int, std::string>, Pace> _keys;
    Pace _pointerPace;
};

} // namespace engine
