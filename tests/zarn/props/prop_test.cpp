/*
 * Builds props from JSON, drives them with presses, releases, events and ticks, and checks what
 * they show, what they do to the game and what is left of them once they are gone. Most tests use
 * the plain rig. The script tests start a second game that knows the Diarist script, whose entries
 * in a shared diary prove which callbacks ran and in what order. Several tests end a prop's life
 * half way and go on calling it, since such calls must do nothing.
 */
#include "tests/zarn/props/prop_rig.h"

#include "zarn/audio/audio.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/messages/messages.h"

namespace test {
namespace {

using Kind = ZarnEvent::Kind;
using PropTest = PropRig;

TEST_F(PropTest, DisplayKeysAtTheTopWinAndOtherKeysStayFree) {
    Prop& prop = make(R"({"id": "dial", "x": 30, "z": 4, "index": 3, "value": 7, "state": "on",
        "range": [2, 5], "isMissing": false,
        "visual": {"type": "shape", "width": 20, "height": 10, "x": -50, "y": 12,
                   "fillColor": "#ff8000", "fillColour": [0, 0, 1]}})");

    // X comes from the top, 30 over -50, while Y is given only in the visual and so comes from
    // there. A display key found at the top is used up and cannot be read back as a property.
    EXPECT_EQ(prop.getPosition(), at(30, 12));
    EXPECT_EQ(prop.getZ(), 4);
    EXPECT_FALSE(prop.property("x"));
    EXPECT_EQ(prop.getName(), "dial");
    // With both spellings present "fillColor" wins: #ff8000 is (1, 0.5, 0), not the blue of the
    // other.
    EXPECT_TRUE(shows(at(30, 12), {1, 0.5, 0}));

    EXPECT_EQ(prop.index(), 3);
    EXPECT_EQ(prop.property("value").text(), "7");
    EXPECT_TRUE(prop.property("state") == "on");
    EXPECT_EQ(prop.property("range").elements().at(1).integer(), 5);
    EXPECT_FALSE(prop.property("isMissing"));
}

TEST_F(PropTest, ExportRoundsThePositionAndTheVertices) {
    Prop& prop =
        make(R"({"visual": {"type": "shape", "x": 12.345, "vertices": [0.04, 0, 9.96, 0, 5, 5]}})");
    // Fractions keep one decimal, so 12.345 becomes 12.3 and 9.96 becomes 10.0, while whole
    // numbers stay as they were written.
    EXPECT_EQ(prop.exportDefinition(),
              R"({"visual":{"type":"shape","vertices":[0.0,0,10.0,0,5,5],"x":12.3}})");
}

TEST_F(PropTest, HotspotsHaveTheirShapes) {
    struct Case {
        const char* visual;
        Point inside;
        Point outside;
    };
    // Points are offsets from the centre of the screen, with Y downwards. A width of 40 reaches 20
    // each way and its edge counts as inside; a scale of -2 makes that 40, and an anchor of 0
    // makes it run from 0 to 40. A positive rotation turns clockwise, so a bar at 45 degrees
    // passes through (25, 25) and not (25, -25).
    const Case cases[] = {
        {R"("width": 40, "height": 20)", {20, 10}, {21, 0}},
        {R"("width": 40, "height": 20, "xScale": -2)", {39, 0}, {0, 11}},
        {R"("width": 40, "height": 20, "anchorX": 0)", {39, 0}, {-1, 0}},
        {R"("width": 80, "height": 4, "rotation": 45)", {25, 25}, {25, -25}},
        {R"("radius": 10)", {0, 9}, {8, 8}},
        {R"("vertices": [-10, -10, 10, -10, -10, 10])", {-5, -5}, {5, 5}},
        {R"("radius": 50, "hotspot": {"width": 10, "height": 10, "x": 20})", {24, 0}, {0, 0}},
        {R"("radius": 5, "hotspot": {"width": 80, "height": 4, "rotation": 90})", {0, 39}, {9, 0}},
        // A turned picture, a watch hand say, takes its offset hotspot round with it.
        {R"("radius": 50, "rotation": 90, "hotspot": {"width": 10, "height": 10, "x": 20})",
         {0, 24},
         {24, 0}},
        {R"("radius": 5, "yScale": 2, "hotspot": {"vertices": [0, 0, 20, 0, 0, 20]})",
         {-9, 15},
         {5, 5}},
    };
    for (const Case& c : cases) {
        // The props pile up on one spot, but each is asked about its own hotspot, so the others do
        // not matter.
        const Prop& prop = make(fmt::format(R"({{"visual": {{"type": "shape", {}}}}})", c.visual));
        EXPECT_TRUE(prop.isHitAt(at(0, 0) + c.inside)) << c.visual;
        EXPECT_FALSE(prop.isHitAt(at(0, 0) + c.outside)) << c.visual;
    }
    // An empty hotspot takes the area away altogether and does not fall back on the picture's
    // shape.
    EXPECT_FALSE(make(R"({"visual": {"type": "shape", "radius": 5, "hotspot": {}}})").getHotspot());
}

TEST_F(PropTest, HotspotsFollowThePictureThroughStageScaleAndGroups) {
    build(R"({"properties": {"visual": {"x": 30, "xScale": 0.5, "yScale": 0.5}}, "props": [
        {"id": "tray", "visual": {"type": "group", "x": 10}},
        {"id": "cup", "visual": {"type": "shape", "width": 40, "height": 20, "group": "tray"}},
        {"id": "wide", "visual": {"type": "shape", "radius": 5, "x": 8, "xScale": 2,
                                  "hotspot": {"width": 40, "height": 20}}}]})");
    // The stage adds its 30 to the prop's 8 without scaling it, which gives 38. The scales
    // multiply: 40 × 2 × 0.5 is 40 wide, and 20 × 0.5 is 10 high.
    EXPECT_EQ(prop("wide").getHotspot()->contentBounds(), Bounds::around(at(38, 0), {40, 10}));

    const Point before = prop("cup").getHotspot()->centroid();
    // Only the group moves, so the cup's hotspot has to be worked out from where its picture is
    // now, not from where it was made.
    prop("tray").getVisual()->x += 25;
    EXPECT_EQ(prop("cup").getHotspot()->centroid(), before + (Point{25, 0}));
    EXPECT_EQ(prop("cup").getHotspot()->contentBounds(), prop("cup").getVisual()->contentBounds());
}

TEST_F(PropTest, ScriptsTestATurnedRectangleByItsUprightBox) {
    // Turned by 45 degrees, the bar has an upright box reaching (40 + 2) × 0.707, about 29.7, each
    // way. So (25, -25) is within it though the bar is not there, and (35, 0) is outside.
    Prop& bar = make(R"({"visual": {"type": "shape", "width": 80, "height": 4, "rotation": 45}})");
    EXPECT_TRUE(bar.positionInBounds(at(25, -25)));
    EXPECT_FALSE(bar.positionInBounds(at(35, 0)));
}

TEST_F(PropTest, ScreenEdgesPreferLeftAndBottom) {
    Prop& prop = make(R"({"visual": {"type": "shape", "width": 20, "height": 10,
                          "screenEdges": {"left": 5, "right": 5, "top": 5, "bottom": 5}}})");
    tick();
    // These are screen coordinates, not offsets from the centre. Half the width plus the margin is
    // 10 + 5 = 15 from the left, and half the height plus the margin is 5 + 5 = 10 from the
    // bottom.
    EXPECT_EQ(prop.getPosition(), (Point{15, display().screen().contentHeight() - 10}));
}

TEST_F(PropTest, AReleaseDoesOnlyTheFirstActionOfTheData) {
    Prop& note = makeBox(
        R"("description": {"text": "A note.", "delay": 0}, "sounds": {"onPress": "rig-click"})");
    // A release with no press before it does nothing.
    note.release({});
    EXPECT_EQ(zarn->messages().currentText(), "");
    tap(note);
    tick(2);
    EXPECT_TRUE(zarn->audio().isPlaying("rig-click"));
    EXPECT_EQ(zarn->messages().currentText(), "A note.");

    // This box and the next one offer the key as well. The check at the end shows that opening a
    // window or changing stage came first and left the key where it was.
    tap(makeBox(R"("window": {"name": "other", "xScale": 0.5}, "inventoryID": "key")"));
    ASSERT_TRUE(zarn->theatre().getWindow("other"));
    EXPECT_EQ(zarn->theatre().getWindow("other")->xScale, 0.5);

    tap(makeBox(R"("stage": "other", "inventoryID": "key")"));
    EXPECT_EQ(stage().getName(), "other");
    EXPECT_FALSE(zarn->inventory().hasItemBeenPickedUp("key"));
}

TEST_F(PropTest, APropGoesOnceItsItemsAreTaken) {
    Prop& pile = makeBox(R"("inventoryID": ["key", "coin"])");
    EXPECT_TRUE(pile.isVisible());
    tap(pile);
    EXPECT_TRUE(zarn->inventory().hasItemBeenPickedUp("key"));
    EXPECT_TRUE(zarn->inventory().hasItemBeenPickedUp("coin"));
    EXPECT_TRUE(!pile.isVisible() && pile.isDisabled());

    // The coin was taken from the pile and the map was not, so one item already taken is enough
    // for a prop to be gone from the start.
    Prop& later = makeBox(R"("inventoryID": ["map", "coin"])");
    EXPECT_TRUE(!later.isVisible() && later.isDisabled());
}

TEST_F(PropTest, ShyPropsComeBackOnlyIfTheyWereShowing) {
    const std::tuple<const char*, Kind, Kind> cases[] = {
        {R"("isCameraShy": true)", Kind::PrePhoto, Kind::PostPhoto},
        {R"("isFrontendShy": true)", Kind::FrontendOpened, Kind::FrontendClosed}};
    for (const auto& [keys, hides, restores] : cases) {
        Prop& showing = makeBox(keys);
        Prop& hidden = makeBox(keys);
        Prop& bold = makeBox(R"("id": "bold")");
        // Hidden before the event, so the event that restores the others must leave it hidden. The
        // bold one has no shy key and stays in view throughout.
        hidden.hide();
        zarn->dispatch({hides});
        EXPECT_TRUE(!showing.isVisible() && bold.isVisible()) << keys;
        zarn->dispatch({restores});
        EXPECT_TRUE(showing.isVisible() && !hidden.isVisible()) << keys;
    }
}

TEST_F(PropTest, APropIsOnePointOfInterestWhileItCanBePressed) {
    build(R"({"props": [{"id": "box", "visual": {"type": "shape", "radius": 5}}]})");
    // Looks up the section and the prop on each call and counts the entries that stand for this
    // prop's picture, so a second show() that added it twice would give 2.
    const auto count = [&] {
        return std::ranges::count_if(
            zarn->input().getPointsOfInterest(stage().getPOISection()),
            [&](const auto& point) { return point.object == prop("box").getVisual(); });
    };
    EXPECT_EQ(count(), 1);
    prop("box").show();
    EXPECT_EQ(count(), 1);
    prop("box").hide();
    EXPECT_EQ(count(), 0);
    prop("box").show();
    prop("box").markAsScenery();
    EXPECT_EQ(count(), 0);
}

TEST_F(PropTest, PhysicalPropsFallOnAStageWithPhysics) {
    build(R"({"physics": {}, "props": [
        {"id": "ball", "visual": {"type": "shape", "radius": 5}, "physical": {"type": "dynamic"}},
        {"id": "gate", "visual": {"type": "shape", "radius": 5, "y": 20},
         "physical": {"type": "static", "isSensor": true}}]})");
    wait(1s);
    // The ball starts above the gate and ends more than 20 below it, so a sensor does not block
    // what falls on it. The gate is static and keeps its place.
    EXPECT_GT(prop("ball").getY(), prop("gate").getY() + 20);
    EXPECT_EQ(prop("gate").getPosition(), at(0, 20));
}

TEST_F(PropTest, AbsentDestroyedAndMistakenPropsAreInert) {
    Prop& destroyed = makeBox(R"("id": "box", "stage": "other")");
    // Asking a shape for its label reports the mistake under the prop's full ID, and the call on
    // the result has no effect.
    destroyed.as<Label>().setText("not a label");
    EXPECT_THAT(takeMissing(), testing::ElementsAre("label prop game-stages-rig-box"));
    stage().removeProp(destroyed, true);

    Prop absent;
    // One prop was real and has been removed, the other never had a definition. Both must take
    // every call below without effect.
    for (Prop* prop : {&destroyed, &absent}) {
        prop->show();
        prop->highlight({});
        tap(*prop);
        prop->createVisual();
        prop->postBuild();
        prop->update(1);
        prop->as<Animation>().setFrame(2);
        prop->as<States>().setState("open");
        prop->as<TextField>().setFocus();
        prop->as<Video>().play();
        prop->as<Emitter>().stop();
        prop->as<Texture>().setPixel(0, 0, engine::white);
        prop->destroy();
        EXPECT_FALSE(*prop || prop->isVisible() || prop->isHitAt(at(0, 0)));
    }
    // The removed box had "stage": "other", so a tap that still worked would have left the rig.
    // Likewise, setFocus() on a text field that is not there must not disable the keyboard.
    EXPECT_EQ(stage().getName(), "rig");
    EXPECT_FALSE(zarn->input().isKeyboardDisabled());
}

TEST_F(PropTest, AHandleOutlivesTheStage) {
    const Handle<Prop> kept = makeBox(R"("id": "box")").handle();
    EXPECT_TRUE(kept);
    build("{}");
    tick(2);
    // Entering the rig anew destroyed the box, yet the handle can still be followed: it tests
    // false and show() brings nothing back.
    kept->show();
    EXPECT_FALSE(kept || kept->isVisible());
}

TEST_F(PropTest, DebugModeDescribesTheHighlightedProp) {
    // Replaces the game that the fixture has already started, so the prop must be made after this.
    boot({.isSimulator = true});
    Prop& prop = make(R"({"id": "hatch", "index": 2, "stage": "other",
        "visual": {"type": "shape", "x": 5, "vertices": [0, 0, 60, 0, 0, 40]}})");
    prop.highlight({});
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("hatch"))));

    prop.unhighlight();
    zarn->enableDebug();
    prop.highlight({});
    // The first text gives the ID and index, the position and the stage it leads to. The other
    // three label the corners in the coordinates of the definition, without the prop's X of 5.
    for (const char* text : {"hatch [ 2 ]\n[ X:5.0 Y:0.0 Z:0.0 R:0.0 ]\n> other", "[ X:0.0 Y:0.0 ]",
                             "[ X:60.0 Y:0.0 ]", "[ X:0.0 Y:40.0 ]"}) {
        EXPECT_THAT(texts(), testing::Contains(text));
    }
    prop.unhighlight();
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("hatch"))));
}

/// Writes down what it hears, and can destroy its own stage from one of its callbacks.
class Diarist : public PropScript {
public:
    // The diary is borrowed and must outlive the script, which writes to it as late as
    // onDestroy().
    explicit Diarist(std::vector<std::string>* diary) : _diary(diary) {}

    void onBuild() override { note("build"); }
    void onHighlight(Point) override { note("highlight"); }
    void onPress(Point) override { note("press"); }
    void onTouch(Point, const PointerInput&) override { note("touch"); }
    void onRelease(Point) override { note("release"); }
    void onVisualDestroy() override { note("visualDestroy"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* event) {
        _diary->push_back(prop().getID() + " " + event);
        // The entry is written first, and nothing of the script is used after the reload, which
        // may take the prop away while its callback is still running.
        if (prop().property("quitsOn") == event) zarn->theatre().reloadCurrentStage();
    }

    std::vector<std::string>* _diary;
};

struct PropScriptTest : PropRig {
    PropScriptTest() {
        // The fixture's first game knows no scripts, so a second one is started. The registered
        // name is the stage's path plus the short name that a prop's definition uses.
        boot({.addScripts = [this](ScriptRegistry& scripts) {
            scripts.add<Diarist>("game.stages.rig.diarist", &diary);
        }});
    }

    // The game goes after the diary does, and writes no more by then.
    std::vector<std::string> diary;
};

TEST_F(PropScriptTest, EachPropHasItsOwnInstanceAndHearsEachChangeOnce) {
    // The script that cannot be found is reported and does not keep the next one in the list from
    // being made.
    Prop& a = makeBox(R"("id": "a", "scripts": [{"name": "nowhere"}, {"name": "diarist"}])");
    Prop& b = makeBox(R"("id": "b", "scripts": [{"name": "diarist"}])");
    EXPECT_THAT(takeMissing(), testing::ElementsAre("script game.stages.rig.nowhere"));
    EXPECT_NE(a.getScript("diarist"), b.getScript("diarist"));

    // A touch before the press is not heard, nor are a second press, a touch or release after the
    // first release, or a second destroy().
    a.touch({}, {});
    a.press({});
    a.press({});
    a.touch({}, {});
    a.release({});
    a.release({});
    a.destroy();
    a.destroy();
    EXPECT_THAT(diary, testing::ElementsAre("a build", "b build", "a press", "a touch", "a release",
                                            "a visualDestroy", "a destroy"));
}

TEST_F(PropScriptTest, AScriptMayDestroyItsStageFromAnyCallback) {
    for (const char* event : {"highlight", "press", "touch", "release"}) {
        const auto prop =
            makeBox(
                fmt::format(
                    R"("quitsOn": "{}", "inventoryID": "key", "scripts": [{{"name": "diarist"}}])",
                    event))
                .handle();
        // The calls go through a handle because any of them may end the prop, and those that
        // follow must then find it inert.
        prop->highlight({});
        prop->press({});
        prop->touch({}, {});
        prop->release({});
        tick(2);
        EXPECT_FALSE(prop) << event;
        // This holds for "release" too: the script hears it before the prop's own action, which is
        // dropped once the stage is going.
        EXPECT_FALSE(zarn->inventory().hasItemBeenPickedUp("key")) << event;
    }
}

} // namespace
} // namespace test
