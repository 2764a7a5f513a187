/*
 * Handles platform transitions in two ways. Those reached by name go through the registry, where a
 * name leads to an id; those picked by id, target or tag are turned into a platform selector
 * without touching the registry. The named calls end in the unnamed ones, so a cancel, pause or
 * resume reaches the platform through selectorOf either way.
 */
#include "zarn/libs/transition/transition.h"

#include "zarn/libs/pondrel.h"

namespace Pondrel {
namespace {

engine::Transitions::Selector selectorOf(const Transition::Unnamed& which) {
    if (const auto* id = std::get_if<engine::TransitionId>(&which)) return *id;
    if (const auto* target = std::get_if<Transition::Target>(&which)) return *target;
    return std::get<Transition::Tag>(which).name;
}

} // namespace

std::string Transition::start(const engine::Owner& owner, const Target& target, engine::Tween tween,
                              Kind kind, std::string name) {
    // An owner that has ended can start nothing, so it must not displace a live transition either.
    if (!owner.lifetime().isAlive()) return name;
    cancel(name);
    engine::Transitions& transitions = platform().transitions();
    const auto id = kind == Kind::To ? transitions.to(owner, target, std::move(tween))
                                     : transitions.from(owner, target, std::move(tween));
    return _transitions.add(owner, id, std::move(name));
}

std::string Transition::to(const engine::Owner& owner, const Target& target, engine::Tween tween,
                           std::string name) {
    return start(owner, target, std::move(tween), Kind::To, std::move(name));
}

std::string Transition::from(const engine::Owner& owner, const Target& target, engine::Tween tween,
                             std::string name) {
    return start(owner, target, std::move(tween), Kind::From, std::move(name));
}

void Transition::cancel(std::string_view name) {
    const auto id = get(name);
    remove(name);
    // The id converts to Unnamed, which selects the overload that talks to the platform and not
    // the one for names.
    if (id) cancel(*id);
}

void Transition::cancel(const engine::Owner& owner, std::string_view name) {
    // If one owner starts "fade" and a second owner then takes that name, the first owner's call
    // does nothing here and the second's transition runs on.
    if (isHeldBy(owner, name)) cancel(name);
}

void Transition::cancel(const engine::Owner& owner) {
    for (const auto& name : _transitions.names()) cancel(owner, name);
}

void Transition::pause(std::string_view name) {
    if (const auto id = get(name)) pause(*id);
}

void Transition::resume(std::string_view name) {
    if (const auto id = get(name)) resume(*id);
}

void Transition::cancel() {
    for (const auto& name : _transitions.names()) cancel(name);
}

void Transition::pause() {
    for (const auto& name : _transitions.names()) pause(name);
}

void Transition::resume() {
    for (const auto& name : _transitions.names()) resume(name);
}

// After this the transitions still run but can no longer be reached by name, only by id, target or
// tag.
void Transition::remove() {
    for (const auto& name : _transitions.names()) remove(name);
}

// A name registered for a transition cancelled here stays, so get still answers with its id until
// the name is cancelled, removed or reused.
void Transition::cancel(const Unnamed& which) {
    platform().transitions().cancel(selectorOf(which));
}

void Transition::pause(const Unnamed& which) {
    platform().transitions().pause(selectorOf(which));
}

void Transition::resume(const Unnamed& which) {
    platform().transitions().resume(selectorOf(which));
}

std::optional<engine::TransitionId> Transition::get(std::string_view name) const {
    return _transitions.get(name);
}

bool Transition::isHeldBy(const engine::Owner& owner, std::string_view name) const {
    return _transitions.isHeldBy(owner, name);
}

} // namespace Pondrel
