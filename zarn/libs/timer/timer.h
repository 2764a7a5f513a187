#pragma once

#include "engine/time/timers.h"
#include "zarn/libs/time/name_registry.h"

namespace Pondrel {

/// Delayed calls kept under names that are shared by the whole program. Starting one under a name
/// cancels the one that had it. A name that is not registered is ignored.
class Timer {
public:
    /// Gives the name, which is made up when none is asked for.
    std::string performWithDelay(const engine::Owner& owner, engine::Duration delay,
                                 engine::Callback listener, int iterations = 1,
                                 std::string name = {});

    /// Cancels whatever has the name now, whoever started it.
    void cancel(std::string_view name);
    /// Cancels the name only if this owner's timer still has it.
    void cancel(const engine::Owner& owner, std::string_view name);
    /// Cancels every name that this owner's timers still have.
    void cancel(const engine::Owner& owner);
    void pause(std::string_view name);
    void resume(std::string_view name);

    /// The same for every registered timer.
    void cancel();
    void pause();
    void resume();

    /// Also answers for a timer that has fired and has not been cancelled.
    std::optional<engine::TimerId> get(std::string_view name) const { return _timers.get(name); }

    /// Only remembered: the platform decides how often a timer fires within a frame.
    void allowInteratonsWithinFrame(bool isAllowed) { _areIterationsAllowed = isAllowed; }
    bool areInteratonsWithinFrameAllowed() const { return _areIterationsAllowed; }

    void destroy() { cancel(); }

private:
    NameRegistry<engine::TimerId> _timers{"timer"};
    bool _areIterationsAllowed = false;
};

Timer& timer();

} // namespace Pondrel
