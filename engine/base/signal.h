#pragma once

#include "engine/base/owner.h"

#include <type_traits>
#include <vector>

namespace engine {

/// Runs a callback on behalf of a Signal, so that one listener's exception need not stop the rest.
class ErrorTrap {
public:
    virtual void trap(const Callback& callback) = 0;

protected:
    ~ErrorTrap() = default;
};

/// One kind of event and those who listen to it. Listeners run at once, in the order they were
/// added, and may emit, listen, stop listening or destroy the signal while they run.
template <typename... Arguments>
class Signal {
public:
    /// Without a trap, a listener's exception goes to whoever emitted.
    explicit Signal(ErrorTrap* trap = nullptr) : _trap(trap) {}
    ~Signal() { clear(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// An owner has one listener on a signal: listening again replaces it and keeps its turn.
    /// This is how a listener registered twice is called once, since functions cannot be
    /// compared: a listener is known by its owner. Whoever needs two listeners on one signal needs
    /// two owners. The listener returns nothing, or true when it has handled the event.
    template <typename Function>
    void listen(const Owner& owner, Function function) {
        auto added =
            std::make_shared<Listener>(Listener{owner.lifetime(), answering(std::move(function))});
        std::erase_if(_listeners, [](const auto& listener) { return !listener->isWanted(); });
        for (auto& listener : _listeners) {
            if (listener->lifetime != added->lifetime) continue;
            listener->lifetime = {};
            listener = std::move(added);
            return;
        }
        _listeners.push_back(std::move(added));
    }

    void stopListening(const Owner& owner) {
        for (const auto& listener : _listeners) {
            if (listener->lifetime == owner.lifetime()) listener->lifetime = {};
        }
    }

    void clear() {
        for (const auto& listener : std::exchange(_listeners, {})) listener->lifetime = {};
    }

    /// Calls every listener that was there when the call began; true when any handled the event.
    bool emit(const Arguments&... arguments) const {
        const auto listeners = _listeners;
        ErrorTrap* const trap = _trap;
        bool handled = false;
        for (const auto& listener : listeners) {
            if (!listener->isWanted()) continue;
            const auto call = [&] { handled = listener->function(arguments...) || handled; };
            if (trap) {
                trap->trap(std::cref(call));
            } else {
                call();
            }
        }
        return handled;
    }

private:
    struct Listener {
        Lifetime lifetime;
        std::function<bool(const Arguments&...)> function;

        bool isWanted() const { return lifetime.isAlive(); }
    };

    template <typename Function>
    static auto answering(Function function) {
        return [function = std::move(function)](const Arguments&... arguments) mutable -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<Function&, const Arguments&...>>) {
                function(arguments...);
                return false;
            } else {
                return function(arguments...);
            }
        };
    }

    ErrorTrap* _trap;
    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine
