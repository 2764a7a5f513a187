#pragma once

#include "zarn/flyers/flyer_groups.h"
#include "zarn/flyers/flyer_panel.h"
#include "zarn/flyers/flyer_params.h"
#include "zarn/pointer_input.h"

namespace adventure {

class Flyer;

/// The loose documents over the stage: papers from the inventory, which lie on a panel, and
/// popped-out photos and solutions, which roam free. The slot remembers where each was left.
class Flyers {
public:
    Flyers();
    ~Flyers();

    void update(double dt);
    /// Closes everything, for a new game or another slot.
    void reset() { removeAllFlyers(); }
    void hide();
    void show() { _visual->isVisible = true; }

    /// Null when a flyer of that name is open already.
    Flyer* createFlyer(FlyerParams params);
    /// The same for a document that flyers.cfg defines.
    Flyer* openFlyer(const std::string& name, bool noRelock = false);
    /// It stops counting as open at once, even while it fades.
    void removeFlyer(std::string_view name, std::optional<Duration> fadeTime = {});
    void removeAllFlyers(std::optional<Duration> fadeTime = {});

    Flyer* getFlyer(std::string_view name) const;
    bool isFlyerVisible(std::string_view name) const { return getFlyer(name); }
    int countFlyers(bool panelOnly = false) const;
    const FlyerDefinition* getFlyerDefinition(std::string_view name) const;
    FlyerGroups& groups() { return _groups; }

    /// The panel's; nothing before the first panel flyer.
    std::optional<Bounds> getBounds() const;
    bool pointInPanel(Point point) const { return _panel && _panel->contains(point); }
    /// Whether a document lies under the point.
    bool pointInBounds(Point point) const;
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point point) const;
    /// A place for something of that size, clear of the open flyers if one is soon found.
    Point getFreePosition(Size size) const;

    bool input(const PointerInput& input);
    /// Offers the frame's hover record; the flyer that takes it becomes the primary one.
    bool hover(const PointerInput& input);
    bool tap(const engine::TapEvent& event);
    /// Makes the player let go of the flyer in hand.
    void releaseCurrentFlyer();
    bool isFlyerInHand() const;
    const Flyer* getLastTouchedFlyer() const { return _lastTouchedFlyer; }
    void setLastTouchedFlyer(Flyer& flyer) { _lastTouchedFlyer = &flyer; }

private:
    /// Where the press in progress began, as far as closing the panel goes.
    enum class Press { None, OnFlyer, OnCloseButton, Elsewhere };

    std::vector<Flyer*> fromTheTop() const;
    bool offer(const PointerInput& input);
    void forgetPrimaryFlyer();
    bool reachesCloseButton(Point pointer) const;
    void closePanelIfAsked(Point release);
    void rememberPositions();
    void sendAllFlyersToFront();

    FlyersConfig _config;
    FlyerGroups _groups;
    Owned<engine::Group> _visual;
    std::optional<FlyerPanel> _panel;
    std::map<std::string, std::shared_ptr<Flyer>, std::less<>> _flyers;
    /// The one in hand, or under the pointer.
    Flyer* _primaryFlyer = nullptr;
    Flyer* _lastTouchedFlyer = nullptr;
    Press _press = Press::None;
    Owner _owner;
};

} // namespace adventure
