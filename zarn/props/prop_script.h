#pragma once

#include "engine/base/geometry.h"
#include "engine/base/owner.h"

#include <string>
#include <string_view>

namespace adventure {

class Prop;
class Stage;
struct PointerInput;

/// Behaviour that a prop's data attaches to it by name. Every prop has instances of its own.
class PropScript {
public:
    virtual ~PropScript() = default;

    const std::string& getScriptName() const { return _name; }

    virtual void onBuild() {}
    virtual void onPostBuild() {}
    virtual void onUpdate(double /*dt*/) {}
    virtual void onDestroy() {}

    /// These three are heard only when a visual or body is made again: scripts load after the
    /// first.
    virtual void onCreateVisual() {}
    virtual void onCreatePhysical() {}
    virtual void onVisualDestroy() {}

    // What the pointer does to this script's prop.
    virtual void onHighlight(engine::Point) {}
    virtual void onUnhighlight() {}
    virtual void onPress(engine::Point) {}
    virtual void onTouch(engine::Point, const PointerInput&) {}
    virtual void onRelease(engine::Point) {}

    // What happens to any prop of the stage.
    virtual void onPropTouch(Prop&, const PointerInput&) {}
    virtual void onPropPress(Prop&, engine::Point) {}
    virtual void onPropRelease(Prop&, engine::Point) {}
    /// True consumes the use.
    virtual bool onItemUse(std::string_view /*item*/, Prop&, const PointerInput&) { return false; }
    /// True consumes the pickup.
    virtual bool onItemPickup(std::string_view /*item*/) { return false; }

protected:
    Prop& prop() const { return *_prop; }
    Stage& stage() const { return *_stage; }
    /// Ends with the prop.
    const engine::Owner& owner() const { return _owner; }

private:
    friend class PropScripts;

    std::string _name;
    Prop* _prop = nullptr;
    Stage* _stage = nullptr;
    engine::Owner _owner;
};

} // namespace adventure
