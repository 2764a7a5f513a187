#include "tests/game/scripts/script_rig.h"

#include "engine/render/image_codec.h"
#include "zarn/audio/audio.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

#include <fstream>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

constexpr int animationFrames = 3;

std::string plainItems() {
    Json items;
    for (const std::string id : {"alien", "capsule", "glowsticks", "capsuleWithGlowsticks",
                                 "divingSuit", "wire1", "wire5", "wire6"}) {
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
    const std::string folder = "game/stages/" + zarn->theatre().getStagePath(name) + "/";
    Json data{{"scripts", Json::array()}, {"props", Json::array()}};
    for (const Json& script : scripts) {
        Json entry = script.is_string() ? Json{{"name", script}} : script;
        entry["shared"] = entry["name"] != "stage";
        data["scripts"].push_back(entry);
    }
    const auto addProp = [&](const std::string& id, Json visual) {
        const double x = -160.0 + 32.0 * static_cast<double>(data["props"].size());
        visual.update({{"x", x}, {"y", 0}, {"width", 30}, {"height", 30}});
        data["props"].push_back({{"id", id}, {"visual", visual}});
    };
    for (const std::string& id : squares) addProp(id, {{"type", "shape"}});
    for (const std::string& id : animations) {
        addProp(id, {{"type", "animation"},
                     {"path", "frames/1.png"},
                     {"count", animationFrames},
                     {"time", 10}});
    }
    for (int frame = 1; frame <= animationFrames; ++frame) {
        resources.write(
            folder + "frames/" + std::to_string(frame) + ".png",
            *engine::encodeImage(engine::Bitmap::blank(4, 4), engine::ImageFormat::Png));
    }
    resources.write(folder + "stage.cfg", data.dump());
}

adventure::Stage& ScriptRig::stage() {
    return *zarn->theatre().getCurrentStage();
}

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
    EXPECT_NE(zarn->input().isDisabled(), zarn->hud().isVisible()) << "only half a lock";
    return zarn->input().isDisabled();
}

std::string ScriptRig::caption() {
    return zarn->messages().currentText();
}

} // namespace test
