#pragma once

#include "zarn/theatre/highlighter.h"

namespace adventure {

/// Turns pointer input into presses, touches, releases and item uses on the open stages' props.
class StagePointer {
public:
    explicit StagePointer(const StageStack& stages) : _stages(stages), _highlighter(stages) {}

    /// True when a prop blocked the input or an item was used up by it.
    bool input(PointerInput input);
    bool useItemAtPosition(std::string_view item, const PointerInput& input);

    Prop* getPrimaryProp(std::optional<Point> point);
    void setOverriddenPrimaryProp(Prop* prop);
    void clearPrimaryProp();
    void unhighlightPrimaryProp();

private:
    /// A prop that is being held down.
    struct Press {
        Handle<Prop> prop{};
        /// The finger; nothing for the interact button.
        std::optional<int> touchID{};
        Point start{};
        /// How the prop was, for dragging it in debug mode.
        Point origin{};
        double alpha = 1;

        bool belongsTo(const PointerInput& input) const {
            return !input.wasTouch || touchID == input.id;
        }
    };

    bool isRepeat(const PointerInput& input);
    void makeUpForLostRelease(PointerInput& input);
    void aim(const PointerInput& input);
    bool walk(const PointerInput& input);
    Prop* candidateOn(Stage& stage, Point point);
    void touch(Stage& stage, Prop& prop, const PointerInput& input);
    void press(Stage& stage, Prop& prop, const PointerInput& input);
    bool endPress(Stage& stage, const Press& press, const PointerInput& input, bool isTaken);
    void release(Stage& stage, Prop& prop, Point point);
    void cancelPresses(const PointerInput& input);
    std::optional<Press> pressOf(const Prop& prop) const;
    void forgetPress(const Prop& prop);

    const StageStack& _stages;
    Highlighter _highlighter;
    Handle<Prop> _overridingProp;
    std::vector<Press> _presses;

    /// The last press or release of the interact button: its frame and phase, and the answer.
    std::optional<std::pair<long, ButtonState>> _lastEdge;
    bool _wasTaken = false;
};

} // namespace adventure
