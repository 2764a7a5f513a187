#pragma once

#include "zarn/props/prop.h"
#include "zarn/props/visuals/states.h"

namespace adventure {

/// Shows one of several named pictures.
class States : public Prop {
public:
    static constexpr std::string_view visualType = "states";

    /// A name that is not a state hides them all.
    void setState(std::string name);
    void setState(int number) { setState(std::to_string(number)); }
    /// Empty before the first `setState`.
    const std::string& getState() const { return _state; }
    const StateVisuals& getStates() const { return _states; }
    int countStates() const { return static_cast<int>(_states.size()); }

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
    /// Photos and the menu do not hide it, and its visual sees to the colour mode.
    void onZarn(const ZarnEvent&) override {}

    StateVisuals _states;
    std::string _state;
};

} // namespace adventure
