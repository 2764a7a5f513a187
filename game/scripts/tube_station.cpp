/*
 * Runs every tube station from one table of sites, with one class registered per stage. The
 * capsule script holds where the capsule is and whether it carries the glowsticks; a station
 * changes that state first and then calls `showCapsule` to redraw from it. Pulling and releasing
 * the lever moves the capsule on and plays its flight. At a station with a window, the capsule
 * then passes outside a second later.
 */
#include "game/scripts/tube_station.h"

#include "game/scripts/lamps.h"

namespace game {
namespace {

// `letter` is the station's name as a capsule location. `otherBack` is for a station that can be
// reached from two stages, and stays empty elsewhere.
constexpr TubeStation::Site sites[] = {
    {.stage = "area1-tube", .letter = "a", .area = "area1", .back = "area1"},
    {.stage = "area1-corridor-tubeB",
     .letter = "b",
     .area = "area1",
     .back = "area1-corridor",
     .otherBack = "area1-corridorReverse"},
    {.stage = "area2-tubeC", .letter = "c", .area = "area2", .back = "area2"},
    {.stage = "area2-tubeD", .letter = "d", .area = "area2", .back = "area2"},
    {.stage = "area3-pneumaticTubeE", .letter = "e", .area = "area3", .back = "area3"},
    {.stage = "area3-pneumaticTubeF",
     .letter = "f",
     .area = "area3",
     .back = "area3",
     .hasWindow = true},
    {.stage = "area4-tube", .letter = "g", .area = "area4", .back = "area4"},
};

constexpr Duration leverReturnTime = 250ms;
constexpr Duration timeToWindow = 1s;
constexpr std::string_view litWindow =
    "|The glow lights the plate beyond the window: the airlock's wiring plan, in luminous paint.|";

// An animation that has already run is stopped where it ended, so it is wound back to frame 1
// before it resumes.
void playFromStart(Animation& animation) {
    animation.show();
    animation.setDirection(Animation::forwards);
    animation.setFrame(1);
    animation.resume();
}

} // namespace

void addTubeStations(ScriptRegistry& scripts) {
    for (const auto& site : sites) scripts.addStage<TubeStation>(site.stage, site);
}

void TubeStation::onBuild() {
    // A player who came to tube B from "area1-corridorReverse" goes back there; from anywhere
    // else, back leads to "area1-corridor".
    const bool cameTheOtherWay = !_site.otherBack.empty() && cameFrom(_site.otherBack);
    enterArea(_site.area, BackTo{cameTheOtherWay ? _site.otherBack : _site.back});
    setUpAnimations();
    raiseLever();
    showCapsule();

    onPress("lever", [this] { pullLever(); });
    // The press has already drawn the lever down; the click lets it up after a quarter of a
    // second.
    onClick("lever", [this] { after(leverReturnTime, [this] { releaseLever(); }); });
    onClick("capsule", [this] { takeFromCapsule(); });
}

void TubeStation::setUpAnimations() {
    for (const auto id : {"tubeAnim", "glowsticks"}) {
        auto& flight = prop<Animation>(id);
        flight.stop();
        // Set at each build for both flights, since either may be the next one launched.
        flight.onEnded([this, &flight] { onCapsuleGone(flight); });
    }
    if (!_site.hasWindow) return;
    for (const auto id : {"windowAnimCapsule", "windowAnimGlowsticks"}) {
        auto& passing = prop<Animation>(id);
        passing.stop();
        // The description is copied now, while it is still the unlit one, so that it can be put
        // back when the capsule has passed.
        passing.onEnded([this, &passing, dark = prop("windowF").getDescription()] {
            passing.stop();
            prop("windowF").setDescription(dark);
        });
    }
    stage().hideProp(capsule().areGlowsticksInCapsule() ? "windowAnimCapsule"
                                                        : "windowAnimGlowsticks");
}

// Call this after any change to the capsule. It sets the name, the visible props and the flashing
// lamp together.
void TubeStation::showCapsule() {
    prop("capsule").setName(areGlowsticksHere() ? "|glowsticks|" : "|capsule|");
    prop("capsule").setVisible(isCapsuleHere());
    prop("tubeAnim").setVisible(isCapsuleHere());
    prop("glowsticks").setVisible(areGlowsticksHere());
    updateFlash();
}

void TubeStation::updateFlash() {
    props("glow").hide();
    props("noGlow").show();
    // The blink re-arms itself until it is cancelled, so the old one ends before another starts.
    // With no capsule here the lamp then stays dark.
    cancelTimer("glow");
    if (!isCapsuleHere()) return;
    const PropList cover = props("noGlow");
    // Where the stage has "noGlow" props, the lamp is lit by hiding them; otherwise by showing
    // "glow".
    blink(stage(), cover.empty() ? shownWhenLit(props("glow")) : hiddenWhenLit(cover),
          {.timerName = "glow"});
}

bool TubeStation::onItemUse(std::string_view item, Prop& target, const PointerInput&) {
    // "capsuleWithGlowsticks" brings both at once, while loose "glowsticks" count only if the
    // capsule is already here.
    const bool bringsCapsule = item == "capsule" || item == "capsuleWithGlowsticks";
    const bool bringsGlowsticks =
        item == "capsuleWithGlowsticks" || (item == "glowsticks" && isCapsuleHere());
    if (item == "glowsticks" && !bringsGlowsticks) {
        // Not taken, but not ignored either: the player should learn what they are waiting for.
        say(target.is("windowF") ? "|The plate out there is in the dark. Light would have to go "
                                   "past it, down the tube.|"
                                 : "|They'd need the capsule to ride in, and it isn't here.|");
        return false;
    }
    if (!bringsCapsule && !bringsGlowsticks) return false;

    play("generic-metalPlace");
    if (bringsCapsule) capsule().setCurrentLocation(_site.letter);
    if (bringsGlowsticks) capsule().addGlowsticksToCapsule();
    drop(item);
    showCapsule();
    return true;
}

void TubeStation::takeFromCapsule() {
    // The lever may have sent it off while the player's finger was on it.
    if (!isCapsuleHere()) return;
    // A loaded capsule is emptied first: one click takes the glowsticks, and the next takes the
    // capsule.
    if (areGlowsticksHere()) {
        capsule().removeGlowsticksFromCapsule();
        pickUp("glowsticks");
    } else {
        // An empty location puts the capsule at no station while the player carries it.
        capsule().setCurrentLocation({});
        pickUp("capsule");
    }
    showCapsule();
}

void TubeStation::pullLever() {
    play("area1-leverDown");
    // The glowing picture of the lever is optional; a stage without it shows the plain one.
    const bool isLitUp = areGlowsticksHere() && !props("leverDownGlowsticks").empty();
    stage().showProp(isLitUp ? "leverDownGlowsticks" : "leverDown");
}

void TubeStation::releaseLever() {
    // Asked on release, not on the pull, so it goes by where the capsule is when the lever comes
    // up.
    if (isCapsuleHere()) {
        launchCapsule();
    } else {
        say("|Nothing in the tube to send. The lever only moves air.|");
    }
    play("area1-leverUp");
    raiseLever();
    updateFlash();
}

void TubeStation::raiseLever() {
    prop("leverDown").hide();
    // A list, because a stage may have none of these.
    props("leverDownGlowsticks").hide();
}

void TubeStation::launchCapsule() {
    play("area1-tubeSend");
    capsule().setCurrentLocation(Capsule::getNextLocation(_site.letter));
    // This hides the capsule and both flight animations, because the capsule has just left. It
    // must come before the flight is started, or it would hide that as well.
    showCapsule();
    const bool isGlowing = capsule().areGlowsticksInCapsule();
    playFromStart(prop<Animation>(isGlowing ? "glowsticks" : "tubeAnim"));
    // Where it went is not seen from here, so the player is told where to look.
    say(isGlowing ? "|It lights up the whole tube as it goes. Anything out along the run would "
                    "show up now.|"
                  : "|Off it goes. Whichever station it reaches, that one's lamp will be "
                    "flashing.|");
}

void TubeStation::onCapsuleGone(Animation& flight) {
    flight.stop();
    // Without a window, the glowsticks' flight is stopped but stays in view.
    if (flight.is("tubeAnim") || _site.hasWindow) flight.hide();
    if (_site.hasWindow) after(timeToWindow, [this] { passWindow(); });
}

void TubeStation::passWindow() {
    // The load is read again here, so the animation matches what the capsule carries as it passes.
    auto& passing = prop<Animation>(capsule().areGlowsticksInCapsule() ? "windowAnimGlowsticks"
                                                                       : "windowAnimCapsule");
    passing.toFront();
    // When this run ends, the handler from `setUpAnimations` stops it and puts the dark
    // description back.
    playFromStart(passing);
    // While the glow goes by, the window is described as it is drawn.
    if (capsule().areGlowsticksInCapsule()) prop("windowF").setDescription(std::string(litWindow));
}

} // namespace game
