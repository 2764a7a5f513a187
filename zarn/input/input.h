#pragma once

#include "zarn/input/points_of_interest.h"
#include "zarn/libs/input/buttons.h"

namespace adventure {

/// Binds the game's actions and the cursor's looks, jumps the cursor between points of interest
/// for players without a mouse, and holds the switches that lock input and keyboard shortcuts.
/// An empty section name stands for the current section.
class Input {
public:
    struct Jump {
        engine::Point position{};
        std::string id{};
    };

    Input();
    void update(double dt);
    void button(const Pondrel::ButtonEvent& event);

    void enable();
    void disable();
    bool isDisabled() const { return _isDisabled; }
    /// Keeps input disabled and the HUD hidden until the owner ends or cancels, and gives both back
    /// when the last such lock has gone. No lock holds while the menu is open.
    void lockFor(const engine::Owner& owner);
    void enableKeyboard() { _isKeyboardDisabled = false; }
    void disableKeyboard() { _isKeyboardDisabled = true; }
    bool isKeyboardDisabled() const { return _isKeyboardDisabled; }

    /// Lasts until the next `update`, which chooses the section from what is open on screen.
    void setCurrentPOISection(std::string section);
    const std::string& getCurrentPOISection() const { return _section; }
    void registerPointOfInterest(std::string_view section,
                                 const engine::Handle<engine::DisplayObject>& object,
                                 std::string id);
    void removePointOfInterest(std::string_view section, std::string_view id);
    void clearPointsOfInterest(std::string_view section = {});
    std::vector<PointOfInterest> getPointsOfInterest(std::string_view section = {}) const;
    /// Indexes count from 1.
    std::optional<PointOfInterest> getPointOfInterest(std::string_view section, int index) const;
    int getCurrentPointOfInterestIndex() const { return _index; }

    /// False when the point is hidden.
    bool jumpToPointOfInterest(const PointOfInterest& point);
    /// By default to the point that stepping has reached. True when there is no such point.
    bool jumpToPointOfInterest(std::optional<int> index = {}, std::string_view section = {});
    void jumpToNextPointOfInterest() { step(1); }
    void jumpToPreviousPointOfInterest() { step(-1); }
    /// The bearing is in degrees, clockwise from straight up.
    void jumpToNearestPointOfInterest(double bearing);
    /// The jump made since the last `update`.
    const std::optional<Jump>& getCurrentPOIPosition() const { return _lastJump; }

private:
    std::string sectionOrCurrent(std::string_view section) const;
    void step(int direction);
    void applyLocks();

    PointsOfInterest _points;
    std::string _section;
    int _index = 0;
    std::optional<Jump> _lastJump;
    std::vector<engine::Lifetime> _locks;
    bool _isLocked = false;
    bool _isDisabled = false;
    bool _isKeyboardDisabled = false;
};

} // namespace adventure
