#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area3/corridor/bedroom/hatch_view.h"

namespace game::area3 {

/// Seven tubes of glowing liquid before Lusk's painted sea, a button under each. A press moves a
/// tube one line up or down, and turns back at the sand and the boat. With every sign at the line
/// where the mural paints its stars, the hatch opens on a wire.
class Zodiac : public HatchView {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-corridor-bedroom"});
        _directions.fill(1);
        _levels = levelsOrNewDraw();
        set(currentScales, _levels);
        props("button").setLit(false);
        showLiquids(1);
        showHatch();
        for (const std::string_view id : {"button", "tube"}) {
            onPress(id, [this](const Prop& pressed) { button(pressed.index()).setLit(true); });
            onClick(id, [this](const Prop& pressed) { release(pressed.index()); });
        }
        openIfRight();
    }

    bool onItemPickup(std::string_view) override {
        cancelTimer(flickerTimer);
        prop("hatchOpenLights").show();
        prop("hatchOpenWireLights").hide();
        prop("hatchOpenWireNoLights").hide();
        return false;
    }

private:
    static constexpr std::string_view flickerTimer = "area3-zodiacFlicker";

    Prop& button(int tube) const { return props("button").withIndex(tube); }

    void release(int tube) {
        button(tube).setLit(false);
        play("generic-buttonOut");
        if (isSet(hatchUnlocked) || tube < 1 || tube > static_cast<int>(_levels.size())) return;
        const auto place = static_cast<std::size_t>(tube - 1);
        int level = _levels[place] + _directions[place];
        if (level > highestLevel || level < lowestLevel) {
            level -= 2 * _directions[place];
            _directions[place] = -_directions[place];
        }
        _levels[place] = level;
        set(currentScales, _levels);
        tween(props("liquid").withIndex(tube),
              {.time = randomInRange(500ms, 700ms),
               .easing = Easing::OutQuad,
               .yScale = liquidScale(level)},
              "liquid" + std::to_string(tube));
        openIfRight();
    }

    /// Judged on the stored levels as soon as they change, so that leaving while the liquid still
    /// rises loses nothing.
    void openIfRight() {
        if (isSet(hatchUnlocked) || _levels != zodiacLevels) return;
        set(hatchUnlocked);
        script<Tamsel>().solvePuzzle();
        after(250ms, [this] {
            prop("hatchOpenWireNoLights").show();
            flicker(400ms, 6);
        });
    }

    /// The hatch's lamps catch, quicker each time, until they stay lit.
    void flicker(Duration interval, int flashesLeft) {
        after(randomInRange(interval / 2, interval), std::string(flickerTimer),
              [this, interval, flashesLeft] {
                  if (hasPickedUp("wire8")) return;
                  prop("hatchOpenWireLights").show();
                  prop("hatchOpenWireNoLights").hide();
                  if (flashesLeft <= 1) return;
                  const auto quicker = std::chrono::duration_cast<Duration>(interval * 0.6);
                  play("area0-screenFlicker",
                       {.volume = 0.25, .pitch = randomInRange(50, 200) * 0.01});
                  after(randomInRange(quicker / 2, quicker), std::string(flickerTimer),
                        [this, quicker, flashesLeft] {
                            prop("hatchOpenWireLights").hide();
                            prop("hatchOpenWireNoLights").show();
                            flicker(quicker, flashesLeft - 1);
                        });
              });
    }

    Levels _levels{};
    std::array<int, 7> _directions{};
};

} // namespace game::area3
