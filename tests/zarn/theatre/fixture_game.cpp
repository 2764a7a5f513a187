/*
 * Supplies the scripts of the fixture stages and the helpers that tests use to drive and inspect
 * them. The probes write each callback into the game's journal, which then runs the test's hook,
 * so a test can act in the middle of a callback and decide its answer. The desk's script keeps its
 * state in flags and draws its props from them. The scripts hold a plain reference to the journal,
 * which must outlive them.
 */
#include "tests/zarn/theatre/fixture_game.h"

#include "engine/display/display.h"
#include "zarn/frontend/frontend.h"
#include "zarn/props/prop_script.h"
#include "zarn/stage/script_registry.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;

/// Writes down every callback.
class Probe : public StageScript {
public:
    explicit Probe(Journal* journal) : _journal(*journal) {}

    void onBuild() override {
        if (stage().getName() == "vault") enterArea("area0", BackTo{"hall"});
        // A timer, a tween and a sound are started together, so that callbacks of all three kinds
        // reach the journal and its hook after the build.
        after(50ms, [this] { note("timer"); });
        tween(props().first(), {.time = 80ms, .alpha = 1, .onComplete = [this] { note("tween"); }});
        play("silence", [this] { note("sound"); });
        note("build");
    }
    void onStageLoad() override { note("load"); }
    void onStagePreChange() override { note("preChange"); }
    void onStageChange(std::optional<std::string_view> id) override {
        // The same callback serves both directions: with an id it is noted as an arrival, without
        // one as a departure.
        note(id ? "arrive" : "leave");
    }
    void onPostBuild() override { note("postBuild"); }
    void onReset() override { note("reset"); }
    void onDestroy() override { note("destroy"); }
    // Comes with every update and fills the journal quickly, so tests filter the entries rather
    // than compare them all.
    void onUpdate(double) override { note("update"); }
    void toFront() override { note("toFront"); }
    void onRefresh() override { note("refresh"); }
    void onModeFilterRefreshed() override { note("modeFilter"); }
    void onStageTouch(const PointerInput&) override { note("stageTouch"); }
    void onPropTouch(Prop& prop, const PointerInput&) override { note("touch", prop); }
    void onPropPress(Prop& prop, Point) override { note("press", prop); }
    void onPropRelease(Prop& prop, Point) override { note("release", prop); }
    void onPropHighlight(Prop& prop, Point) override { note("hover", prop); }
    void onPropUnhighlight(Prop& prop) override { note("unhighlight", prop); }
    void onButton(const Pondrel::ButtonEvent&) override { note("button"); }
    bool onItemUse(std::string_view, Prop& prop, const PointerInput&) override {
        // The hook's answer is passed on: true means that the item was used up, and the prop gets
        // no release.
        return note("use", prop);
    }
    bool onItemPickup(std::string_view) override { return note("pickup"); }
    void onItemSelect(std::string_view) override { note("select"); }
    bool onGoToPreviousStage() override { return note("back"); }

private:
    bool note(const std::string& callback, const Prop& prop) {
        return note(callback + " " + prop.getID());
    }

    bool note(const std::string& callback) {
        // The entry is put together before the hook runs, as the hook may change the stage.
        const std::string entry = stage().getName() + " " + callback;
        const bool answer = _journal.note(entry);
        // Whatever the hook did, a script goes on using itself, its stage and its props.
        for (Prop& each : props()) each.setVerb(each.getVerb());
        // The callback touches a member, so it depends on the script still being there when the
        // timer fires.
        after(20ms, [this] { ++_timersFired; });
        return answer;
    }

    Journal& _journal;
    int _timersFired = 0;
};

/// The same for the script of the hall's knob.
class KnobProbe : public PropScript {
public:
    explicit KnobProbe(Journal* journal) : _journal(*journal) {}

    // The words differ from those of the stage's probe, so filtering for "press" or "release" does
    // not pick up the knob's own entries.
    void onBuild() override { note("Made"); }
    void onPostBuild() override { note("Placed"); }
    void onUpdate(double) override { note("Tick"); }
    void onHighlight(Point) override { note("Lit"); }
    void onPress(Point) override { note("Down"); }
    void onRelease(Point) override { note("Up"); }
    void onDestroy() override { note("Gone"); }

private:
    void note(const std::string& callback) {
        _journal.note("knob:" + callback);
        prop().setName(stage().getName());
    }

    Journal& _journal;
};

constexpr Flag<bool> pageCut{"hall-desk", "pageCut"};
constexpr auto sliderOffset = Flag<double>{"hall-desk", "sliderOffset"}.within(-40, 40);
constexpr Flag<std::array<bool, 3>> litButtons{"hall-desk", "litButtons"};

/// A page to cut out, a slider to drag, three buttons and a way down, written as a game would.
class Desk : public StageScript {
public:
    // Everything visible is set from the flags, so the desk looks the same after a restart as when
    // it was left.
    void onBuild() override {
        enterArea("area0", BackTo{"hall"});
        prop("back").setVisible(!isSet(pageCut));
        prop("slider").setPositionFromCentre({get(sliderOffset), 0});
        showButtons();
        onClick("page", [] { say("|I need scissors.|"); });
        onClick("button", [this](Prop& button) { toggle(button); });
        onClick("trapdoor", [] { leaveChapter(0, "vault"); });
    }

    void onPropTouch(Prop& slider, const PointerInput& touch) override {
        // The hook hears touches of all the stage's props, so others are turned away, as is a
        // touch without a phase.
        if (!slider.is("slider") || !touch.phase) return;
        // Where the interact button makes touches, a Released record follows the release.
        if (touch.isPress()) stage().setFocus(slider);
        if (touch.isRelease()) stage().clearFocus();
        // Measured from the middle of the screen, not from where the slider was grabbed. A pointer
        // 52 units to the right gives 40, one at 25.4 gives 25; the limits are whole numbers, so
        // rounding cannot step over them.
        const double offset = touch.position.x - display().screen().centre().x;
        set(sliderOffset, std::round(std::clamp(offset, -40.0, 40.0)));
        // Placed from the stored value, so that what is seen and what is saved agree.
        slider.setPositionFromCentre({get(sliderOffset), 0});
    }

private:
    void toggle(const Prop& button) {
        // Props count from 1 and the array from 0. The xor flips the light, and `at` throws for a
        // fourth button.
        change(litButtons, [&](auto& lit) { lit.at(button.index() - 1) ^= true; });
        showButtons();
        // Solved when the outer two are lit and the middle one is dark.
        if (get(litButtons) != std::array{true, false, true}) return;
        script<Tally>().total += 100;
        // The delay leaves the finished pattern on screen before the stage changes.
        after(500ms, [] { changeStage("hall"); });
    }

    void showButtons() {
        for (Prop& button : props("button")) button.setLit(get(litButtons).at(button.index() - 1));
    }
};

GameOptions withFixtures(GameOptions options, Journal* journal) {
    options.fixtures = "tests/zarn/theatre/fixtures";
    // Replaces any scripts the caller put into the options. The pointer is captured by value,
    // because this function has returned by the time the scripts are registered.
    options.addScripts = [journal](ScriptRegistry& scripts) {
        for (const char* name : {"hall", "vault", "hall-note"}) {
            scripts.addStage<Probe>(name, journal);
        }
        scripts.add<KnobProbe>("game.stages.hall.probe", journal);
        scripts.addStage<Desk>("hall-desk");
        scripts.addShared<Tally>("tally");
    };
    return options;
}

Point pixelAt(double x, double y) {
    return display().screen().contentToPixel(display().screen().centre() + Point{x, y});
}

} // namespace

bool Journal::note(const std::string& entry) {
    entries.push_back(entry);
    // A copy is run, so a hook may replace or clear itself while it is running. Without a hook the
    // answer is false.
    const auto running = hook;
    return running && running(entry);
}

std::vector<std::string> Journal::about(std::initializer_list<std::string_view> words) const {
    std::vector<std::string> found;
    // Matches any part of an entry and is case-sensitive. The order is kept, and an entry that
    // contains two of the words is found once.
    std::ranges::copy_if(entries, std::back_inserter(found), [&](const std::string& entry) {
        return std::ranges::any_of(words,
                                   [&](auto word) { return entry.find(word) != entry.npos; });
    });
    return found;
}

// Journal is the first base class, so it exists before TestGame is given the pointer and is
// destroyed after it; scripts can still write while the game shuts down.
FixtureGame::FixtureGame(GameOptions options) : TestGame(withFixtures(std::move(options), this)) {}

std::string FixtureGame::at(double x, double y) {
    return fmt::format("{:.0f} {:.0f}", pixelAt(x, y).x, pixelAt(x, y).y);
}

Rgba FixtureGame::colourAt(double x, double y) {
    const Point pixel = pixelAt(x, y);
    // Takes a whole screenshot for one pixel, so call it sparingly.
    return display().screenshot().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void FixtureGame::declineFullScreen() {
    // Does nothing if another popup or none is up, so it can be called without knowing whether the
    // offer was made.
    if (adventure::zarn->frontend().getCurrentPopupName() == "enableFullscreen") {
        play("click text:\"No\"");
    }
}

} // namespace test
