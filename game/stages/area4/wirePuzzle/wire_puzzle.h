#pragma once

#include "game/scripts/wires.h"
#include "game/stages/area4/door/flags.h"
#include "game/stages/area4/wirePuzzle/wiring.h"
#include "zarn/props/states.h"

#include <vector>

namespace game::area4 {

/// The airlock's wire panel. Wires are dragged between holders, or brought from the inventory and
/// dropped where they should go; once the framed rows match the plan, the inner door has power.
class WirePuzzle : public StageScript {
public:
    /// Kept under the panel's old name, which saved games use.
    static constexpr Flag<Wiring> currentPositions{"area4-wiringPuzzle", "currentPositions"};

    void onBuild() override;
    void onPropTouch(Prop& prop, const PointerInput& input) override;
    bool onItemUse(std::string_view item, Prop&, const PointerInput& input) override;
    bool onGoToPreviousStage() override;

private:
    struct Holder {
        States* prop;
        Point rest;
    };

    std::vector<Holder> _holders;
    Wiring _wiring{};
    bool _coverRaised = false;

    void liftCover();
    /// Into a holder numbered from 1, or the first free one. A wire that is elsewhere already
    /// changes places with whatever the holder had.
    void place(const std::string& wire, std::optional<int> target = {});
    void letGo(Holder& holder, Point point);
    void showHolders();
    void checkPower();
    Holder* holderOf(const Prop& prop);
    std::optional<int> firstFreeHolder() const;
    std::optional<int> nearestEmptyHolder(Point point) const;
};

} // namespace game::area4
