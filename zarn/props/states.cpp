/*
 * Builds the named pictures and switches between them, `initVisual` filling the `_states` that
 * `setState` goes through.
 */
#include "zarn/props/states.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

Handle<engine::DisplayObject> States::initVisual(VisualRecord& record) {
    return visuals::newStates(record, *getStage(), _states);
}

void States::setState(std::string name) {
    _state = std::move(name);
    // Visits every state, so the former one is hidden without being looked up. A painted state
    // also loses its fill until it is current again.
    for (const auto& [stateName, state] : _states) {
        const bool isCurrent = stateName == _state;
        state.object->isVisible = isCurrent;
        if (!state.paint) continue;
        state.object.as<engine::Shape>()->setFill(isCurrent ? engine::Paint(*state.paint)
                                                            : engine::Paint());
    }
}

} // namespace adventure
