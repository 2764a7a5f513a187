#pragma once

#include "engine/time/transitions.h"
#include "zarn/hud/hud_button.h"
#include "zarn/hud/hud_layout.h"
#include "zarn/hud/location_alert.h"

#include <map>
#include <set>
#include <vector>

namespace adventure {

/// The HUD's ten buttons: which of them show, which one is held down, and their fading as one.
class HudButtons {
public:
    using Names = std::set<std::string>;

    HudButtons(const Handle<engine::Group>& parent, const std::string& theme);

    /// Shows the buttons that have something to do just now, except the hidden ones.
    void update(const Names& hidden);
    /// For when the HUD has been out of sight.
    void reappear(const Names& hidden);

    /// The name must be one of the ten.
    HudButton& get(std::string_view name);
    HudButton* shownAt(Point point);
    std::map<std::string, Handle<engine::DisplayObject>> visuals() const;

    /// Does nothing while another is held down.
    void press(HudButton& button);
    /// Lets go of the button that is held down, and gives its name.
    std::optional<std::string> release();

    void fadeTo(double alpha);
    void applyModeFilter();

private:
    void showPair(const std::string& name, bool isShown, bool isOpen);

    HudLayout _layout = HudLayout::fromSettings();
    Owned<engine::Group> _bases;
    Owned<engine::Group> _group;
    std::vector<HudButton> _buttons;
    std::optional<LocationAlert> _locationAlert;
    HudButton* _active = nullptr;
    double _targetAlpha = 1;
    Owner _fade;
};

} // namespace adventure
