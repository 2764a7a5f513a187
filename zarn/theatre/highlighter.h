#pragma once

#include "zarn/theatre/stage_stack.h"

namespace adventure {

/// Keeps the one highlighted prop of all the open stages: the primary prop.
class Highlighter {
public:
    explicit Highlighter(const StageStack& stages) : _stages(stages) {}

    /// The primary prop, unless it can no longer be pointed at.
    Prop* primary();
    void setPrimary(Prop& prop) { _primary = prop.handle(); }
    /// While a prop is held it stays primary, wherever the pointer goes and whatever becomes of it.
    void hold(bool isHeld) { _isHeld = isHeld; }
    bool isHeld() { return primary() && _isHeld; }
    void clear();

    /// Highlights the topmost prop at a point, and tells the scripts.
    void pass(Point point);
    /// Whether a loose document lies between the point and the stages.
    bool isUnderDocument(Point point) const;

private:
    void passOver(Stage& stage, Point point, bool canHit);

    const StageStack& _stages;
    Handle<Prop> _primary;
    bool _isHeld = false;
};

} // namespace adventure
