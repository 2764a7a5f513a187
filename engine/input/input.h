#pragma once

#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "engine/input/raw_input.h"

#include <deque>
#include <set>
#include <vector>

namespace engine {

class Engine;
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
/// once a tick, so a press shorter than a tick is still seen by those who look once a tick, and a
/// wheel notch is followed in the next tick by a mouse event with no scroll.
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();

    Signal<MouseEvent> mouse;
    /// A key that is held down is not repeated. An unhandled "back" quits.
    Signal<KeyEvent> key;
    Signal<AxisEvent> axis;
    /// Touches and taps that no display object has handled.
    Signal<TouchEvent> touch;
    Signal<TapEvent> tap;

    /// For the display, which sees these first and keeps back those that it answers with true.
    struct Early {
        Signal<TouchEvent> touch;
        Signal<TapEvent> tap;
        /// Presses only, repeats included. The release of a press that was kept back is dropped.
        Signal<KeyEvent> key;
        Signal<std::string> text;
    } early;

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
    bool deliverKey(const KeyEvent& event);
    using KeyId = std::pair<int, std::string>;

    Engine& _engine;
    std::unique_ptr<Pointers> _pointers;
    std::deque<raw::Event> _queue;
    std::vector<InputDevice> _devices;
    std::set<KeyId> _heldKeys;
    std::set<KeyId> _keysChangedThisTick;
};

} // namespace engine
