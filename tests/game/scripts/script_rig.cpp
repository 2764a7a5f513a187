/*
 * Builds stages out of short descriptions and puts questions to the running game about them. The
 * constructor starts a game whose inventory holds plain items, then adds an empty stage.
 * `addStage` turns ids into prop records for `addStageWithData`, which writes the stage's data and
 * pictures into the test's resources, so a stage has to be added before the player goes to it. The
 * remaining methods reach the game through `zarn` and answer for the moment of the call.
 */
#include "tests/game/scripts/script_rig.h"

#include "engine/render/image_codec.h"
#include "zarn/audio/audio.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>
#include <fstream>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

// The count for an animation that gives none, and the fewest pictures written for a stage. Three
// frames of 10 ticks make the half second that the header promises.
constexpr int animationFrames = 3;

// Each item is named by its own id, so a test can foretell any text that holds an item's name. The
// other settings stay as the game has them, and with no combinations left none can refer to an
// item outside this list.
std::string plainItems() {
    Json items;
    for (const std::string id :
         {"capsule", "glowsticks", "capsuleWithGlowsticks", "divingSuit", "wire1", "wire5", "wire6",
          "spanner", "cctvCamera", "wheel", "vhsTape", "paper", "disk3", "disk6", "alien",
          // The rest of the airlock's wires, and a thing that is no wire at all.
          "wire2", "wire3", "wire4", "wire7", "wire8", "wireCutters",
          // The ending
          "dictaphone"}) {
        items[id] = {{"name", id}, {"frame", 1}};
    }
    Json config = Json::parse(std::ifstream(sourceFolder() / "game/config/inventory.cfg"));
    config["items"] = items;
    config["combinations"] = Json::array();
    return config.dump();
}

} // namespace

ScriptRig::ScriptRig(decltype(GameOptions::addScripts) addScripts)
    : TestGame({.resources = {{"game/config/inventory.cfg", plainItems()}},
                .addScripts = std::move(addScripts)}) {
    addStage("elsewhere", {});
}

void ScriptRig::addStage(const std::string& name, const std::vector<Json>& scripts,
                         const std::vector<std::string>& squares,
                         const std::vector<std::string>& animations) {
    std::vector<Json> props;
    props.reserve(squares.size() + animations.size());
    for (const std::string& id : squares) props.push_back({{"id", id}});
    for (const std::string& id : animations) props.push_back({{"id", id}, {"animation", true}});
    addStageWithData(name, scripts, props);
}

void ScriptRig::addStageWithData(const std::string& name, const std::vector<Json>& scripts,
                                 const std::vector<Json>& props) {
    // Columns are 32 apart and props 30 wide, so neighbours never overlap. The first fifteen run
    // from x = -160 to x = 288, and the sixteenth (place 15) starts the next row at x = -160, y =
    // 40.
    constexpr int propsInARow = 15;
    const std::string folder = "game/stages/" + zarn->theatre().getStagePath(name) + "/";
    Json data{{"scripts", Json::array()}, {"props", Json::array()}};
    for (const Json& script : scripts) {
        Json entry = script.is_string() ? Json{{"name", script}} : script;
        // Set last, so it overrides any "shared" that the record brought.
        entry["shared"] = entry["name"] != "stage";
        data["scripts"].push_back(entry);
    }
    // All animations of a stage draw on one set of pictures, so this grows to the longest: counts
    // of 3 and 5 give five files.
    int frames = animationFrames;
    for (Json prop : props) {
        const auto place = static_cast<int>(data["props"].size());
        Json visual{{"type", "shape"}};
        if (prop.value("animation", false)) {
            const int count = prop.value("frames", animationFrames);
            frames = std::max(frames, count);
            visual = {{"type", "animation"},
                      {"path", "frames/1.png"},
                      {"count", count},
                      {"time", prop.value("ticks", 10)}};
        }
        // These keys are for the rig alone. They go once they are read, and the prop keeps its id
        // and free keys.
        for (const auto* key : {"animation", "frames", "ticks"}) prop.erase(key);
        const int column = place % propsInARow;
        const int row = place / propsInARow;
        visual.update(
            {{"x", -160.0 + 32.0 * column}, {"y", 40.0 * row}, {"width", 30}, {"height", 30}});
        prop["visual"] = visual;
        data["props"].push_back(prop);
    }
    for (int frame = 1; frame <= frames; ++frame) {
        resources.write(
            folder + "frames/" + std::to_string(frame) + ".png",
            *engine::encodeImage(engine::Bitmap::blank(4, 4), engine::ImageFormat::Png));
    }
    resources.write(folder + "stage.cfg", data.dump());
}

adventure::Stage& ScriptRig::stage() {
    return *zarn->theatre().getCurrentStage();
}

// Gives the item anew on each call, then uses it on the stage's blank prop and not on one that the
// test listed.
bool ScriptRig::use(const std::string& item) {
    play("give " + item);
    return stage().useItem(item, stage().blankProp(), {});
}

bool ScriptRig::isShown(std::string_view propID) {
    return stage().getProp(propID).isVisible();
}

bool ScriptRig::isPlaying(std::string_view sound) {
    return zarn->audio().isPlaying(sound);
}

bool ScriptRig::isLockedOut() {
    // A lock both disables the input and hides the HUD, so the two values must differ. If they are
    // equal the test fails but goes on, and the input decides the answer.
    EXPECT_NE(zarn->input().isDisabled(), zarn->hud().isVisible()) << "only half a lock";
    return zarn->input().isDisabled();
}

std::string ScriptRig::caption() {
    return zarn->messages().currentText();
}

} // namespace test
