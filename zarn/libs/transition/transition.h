#pragma once

#include "engine/time/transitions.h"
#include "zarn/libs/time/name_registry.h"

namespace Pondrel {

/// Transitions kept under names that are shared by the whole program. Starting one under a name
/// cancels the one that had it. A name that is not registered is ignored.
class Transition {
public:
    enum class Kind { To, From };
    using Target = engine::Handle<engine::DisplayObject>;
    /// Picks every transition that was started with this `tag`, named or not.
    struct Tag {
        std::string name;
    };

    /// Each gives the name, which is made up when none is asked for.
    std::string start(const engine::Owner& owner, const Target& target, engine::Tween tween,
                      Kind kind = Kind::To, std::string name = {});
    std::string to(const engine::Owner& owner, const Target& target, engine::Tween tween,
                   std::string name = {});
    std::string from(const engine::Owner& owner, const Target& target, engine::Tween tween,
                     std::string name = {});

    /// Cancels whatever has the name now, whoever started it.
    void cancel(std::string_view name);
    /// Cancels the name only if this owner's transition still has it.
    void cancel(const engine::Owner& owner, std::string_view name);
    /// Cancels every name that this owner's transitions still have.
    void cancel(const engine::Owner& owner);
    void pause(std::string_view name);
    void resume(std::string_view name);
    /// Forgets the name and lets the transition run on.
    void remove(std::string_view name) { _transitions.remove(name); }

    /// The same for every registered transition.
    void cancel();
    void pause();
    void resume();
    void remove();

    /// These go straight to the platform and leave the names as they are.
    using Unnamed = std::variant<engine::TransitionId, Target, Tag>;
    void cancel(const Unnamed& which);
    void pause(const Unnamed& which);
    void resume(const Unnamed& which);

    /// These three include transitions that have finished and have not been cancelled.
    std::optional<engine::TransitionId> get(std::string_view name) const;
    bool isHeldBy(const engine::Owner& owner, std::string_view name) const;
    std::size_t count() const { return _transitions.names().size(); }

    void destroy() { cancel(); }

private:
    NameRegistry<engine::TransitionId> _transitions{"transition"};
};

Transition& transition();

} // namespace Pondrel
