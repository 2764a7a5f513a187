/*
 * Ties each name to a platform timer id through the registry: starting a call adds the pair, and
 * the other methods look the id up and pass it to the platform. The forms that take no name go
 * through the registered names and use the named form for each, so both kinds behave alike.
 */
#include "zarn/libs/timer/timer.h"

#include "zarn/libs/pondrel.h"

namespace Pondrel {

std::string Timer::performWithDelay(const engine::Owner& owner, engine::Duration delay,
                                    engine::Callback listener, int iterations, std::string name) {
    // An owner that has ended can start nothing, so it must not displace a live timer either.
    if (!owner.lifetime().isAlive()) return name;
    cancel(name);
    const auto id =
        platform().timers().performWithDelay(owner, delay, std::move(listener), iterations);
    return _timers.add(owner, id, std::move(name));
}

void Timer::cancel(std::string_view name) {
    const auto id = get(name);
    // The id is fetched before this, as a removed name no longer leads to it.
    _timers.remove(name);
    if (id) platform().timers().cancel(*id);
}

void Timer::cancel(const engine::Owner& owner, std::string_view name) {
    if (_timers.isHeldBy(owner, name)) cancel(name);
}

void Timer::cancel(const engine::Owner& owner) {
    for (const auto& name : _timers.names()) cancel(owner, name);
}

void Timer::pause(std::string_view name) {
    if (const auto id = get(name)) platform().timers().pause(*id);
}

void Timer::resume(std::string_view name) {
    if (const auto id = get(name)) platform().timers().resume(*id);
}

void Timer::cancel() {
    for (const auto& name : _timers.names()) cancel(name);
}

void Timer::pause() {
    for (const auto& name : _timers.names()) pause(name);
}

void Timer::resume() {
    for (const auto& name : _timers.names()) resume(name);
}

} // namespace Pondrel
