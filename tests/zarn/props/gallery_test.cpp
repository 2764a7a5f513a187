#include "tests/zarn/props/prop_rig.h"

#include <cstdlib>
#include <filesystem>

namespace test {
namespace {

/// Pictures to look at: every kind of prop, under every colour mode, and every filter effect. They
/// are written only when KELVANE_GALLERY names a folder:
///
///     KELVANE_GALLERY=build/gallery build/zarn-tests --gtest_filter='Gallery.*'
struct Gallery : PropRig {
    void SetUp() override {
        const char* folder = std::getenv("KELVANE_GALLERY");
        if (!folder) GTEST_SKIP() << "KELVANE_GALLERY names no folder";
        _folder = folder;
        std::filesystem::create_directories(_folder);
    }

    void shoot(const std::string& name) {
        wait(300ms);
        game().play("shot " + (_folder / (name + ".png")).string());
    }

    /// Each thing on a grid of five columns, with its name below it. A visual's own place wins, as
    /// for a grouped prop, whose place in the stage becomes its place in the group.
    static std::string onGrid(const std::vector<std::pair<std::string, std::string>>& things) {
        constexpr double column = 92;
        constexpr double row = 92;
        std::string props;
        for (std::size_t index = 0; index < things.size(); ++index) {
            const auto& [name, visual] = things[index];
            const std::size_t across = index % 5;
            const std::size_t down = index / 5;
            const double x = (static_cast<double>(across) - 2) * column;
            const double y = (static_cast<double>(down) - 1) * row - 12;
            props += fmt::format(R"({{"id": "{0}", "visual": {{"x": {2}, "y": {3}, {1}}}}},
                {{"id": "{0}-name", "visual": {{"type": "label", "text": "{0}", "fontSize": 8,
                    "x": {2}, "y": {4}}}, "isScenery": true}},)",
                                 name, visual, x, y, y + 36);
        }
        props.pop_back();
        return R"({"props": [{"id": "wall", "visual": {"type": "shape", "width": 480,
            "height": 320, "fillColour": "#203040"}, "isScenery": true},)" +
               props + "]}";
    }

    std::filesystem::path _folder;
};

const std::vector<std::pair<std::string, std::string>> propClasses{
    {"animation", R"("type": "animation", "path": "door/11.png")"},
    {"emitter", R"("type": "emitter", "name": "embers")"},
    {"group", R"("type": "group")"},
    {"inGroup", R"("type": "shape", "width": 40, "height": 40, "fillColour": "#40c080",
        "group": "group", "x": -240, "y": -160)"},
    {"label", R"("type": "label", "text": "|Depth 40 m|", "fontSize": 12)"},
    {"shape", R"("type": "shape", "radius": 22, "fillColour": "#e0a020")"},
    {"sprite", R"("type": "sprite", "path": "fan/anim.png", "width": 50, "height": 50,
        "sequenceData": {"time": 400})"},
    {"states", R"("type": "states", "states": {"shut": {"type": "texture", "path": "door/11.png"},
        "open": {"type": "texture", "path": "door/12.png"}})"},
    {"texture", R"("type": "texture", "path": "card.png", "width": 70, "height": 50)"},
    {"textField", R"("type": "textField", "width": 80, "height": 20, "hasBackground": true,
        "text": "Valve 7", "fontSize": 12, "textColour": [0.1, 0.1, 0.1])"},
    {"video", R"("type": "video", "path": "film.ogv", "width": 70, "height": 50,
        "autoPlay": true)"},
};

// Built anew for each mode, as a film takes its mode's own file when it is made, and plays once.
TEST_F(Gallery, EveryKindOfPropUnderEveryColourMode) {
    for (const std::string mode : {"", "Sepia", "Grayscale", "Retro"}) {
        if (!mode.empty()) set(fmt::format("graphics{}ModeEnabled", mode), true);
        build(onGrid(propClasses));
        shoot(mode.empty() ? "classes" : "classes-" + mode);
        if (!mode.empty()) set(fmt::format("graphics{}ModeEnabled", mode), false);
    }
}

TEST_F(Gallery, EveryFilterEffect) {
    std::vector<std::pair<std::string, std::string>> cards;
    for (const char* effect :
         {"badReception", "badTV", "cctv", "chromaticAberration", "filmGrain", "melt",
          "retroScreen", "shake", "shudder", "smear", "surfaceWater", "tvStatic", "wobble"}) {
        cards.emplace_back(effect, fmt::format(R"("type": "texture", "path": "card.png",
            "width": 76, "height": 50, "shader": "{}")",
                                               effect));
    }
    build(onGrid(cards));
    shoot("effects");
}

} // namespace
} // namespace test
