#pragma once

#include "engine/display/shape.h"
#include "zarn/props/prop_script.h"
#include "zarn/props/property.h"
#include "zarn/zarn_event.h"

namespace adventure {

/// Makes its prop a you-are-here marker: a bouncing figure with a shadow, or a discreet ring. It
/// stands at one of the positions in the stage's "playerMarker" data, each named for the stage that
/// the player came from, the prop last released, the item last used, or "default".
class PlayerMarker : public PropScript {
public:
    static constexpr std::string_view scriptName = "playerMarker";

    void onBuild() override;
    void onPostBuild() override;
    void onUpdate(double) override { refresh(); }
    void onDestroy() override;
    void onPropRelease(Prop& released, Point) override;
    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override;

    bool hasNamedPosition(std::string_view name) const;
    /// From the centre of the content area.
    std::optional<Point> getNamedPosition(std::string_view name) const;
    /// Moves there, and hides the figure. An unknown name is remembered all the same.
    void setNamedPosition(std::string name);

private:
    void onZarn(const ZarnEvent& event);
    void moveTo(const std::string& name);
    void refresh();
    Property positions() const;
    bool isWanted() const;

    void rise();
    void fall();
    void restartBounce();
    double jumpHeight() const;

    Handle<engine::Shape> newFootprint() const;
    void createShadow();
    void scaleShadow();
    void createRing();

    std::optional<std::string> _currentPositionName;
    double _restingY = 0;
    bool _wasVisible = false;
    Owned<engine::Shape> _shadow;
    Owned<engine::Shape> _ring;
    Owner _bounceOwner;
};

} // namespace adventure
