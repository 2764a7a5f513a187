/*
 * Runs one game per test and feeds it stages and props written as JSON text. Entering the rig
 * means writing its config into the game's resources and then going there, and checks read pixels
 * from a screenshot. Missing things are compared with a set of names already known, which boot()
 * fills and takeMissing() adds to.
 */
#include "tests/zarn/props/prop_rig.h"

#include "zarn/libs/settings/settings.h"

namespace test {

void PropRig::TearDown() {
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
    EXPECT_EQ(platform().diagnostics().errorCount(), 0);
}

void PropRig::boot(GameOptions options) {
    options.size = {960, 640};
    options.fixtures = "tests/zarn/props/fixtures";
    _game.emplace(std::move(options));
    build("{}");
    // Taken after the empty stage is up, so that what the start itself misses is not held against
    // the test.
    _knownMissing = platform().diagnostics().missing();
}

void PropRig::set(std::string_view setting, const Json& value) {
    Pondrel::settings().set(setting, value);
}

void PropRig::build(std::string_view config) {
    game().resources.write("game/stages/rig/stage.cfg", config);
    game().play("goto rig\nsettle");
}

Prop& PropRig::make(std::string_view definition) {
    return stage().createProp(Json::parse(definition));
}

Prop& PropRig::makeBox(std::string_view keys) {
    return make(
        fmt::format(R"({{"visual": {{"type": "shape", "width": 20, "height": 20}}, {}}})", keys));
}

void PropRig::tap(Prop& prop) {
    prop.press({});
    prop.release({});
}

Rgba PropRig::pixel(Point point) {
    const Point place = display().screen().contentToPixel(point);
    return display().screenshot().pixel(static_cast<int>(place.x), static_cast<int>(place.y));
}

testing::AssertionResult PropRig::shows(Point point, Rgba colour) {
    const Rgba seen = pixel(point);
    const double error =
        std::abs(seen.r - colour.r) + std::abs(seen.g - colour.g) + std::abs(seen.b - colour.b);
    // The errors of the three channels are added up and alpha is ignored: (0.98, 0.01, 0.01) is
    // 0.04 from red and passes.
    return testing::AssertionResult(error < 0.06)
           << fmt::format("it shows {:.2f} {:.2f} {:.2f}", seen.r, seen.g, seen.b);
}

std::vector<std::string> PropRig::texts() {
    std::vector<std::string> texts;
    for (const auto& text : display().visibleTexts()) texts.push_back(text->text());
    return texts;
}

std::vector<std::string> PropRig::takeMissing() {
    std::vector<std::string> fresh;
    for (const std::string& missing : platform().diagnostics().missing()) {
        // insert() succeeds only for a new name, so each name is handed out once, however often it
        // is reported.
        if (_knownMissing.insert(missing).second) fresh.push_back(missing);
    }
    return fresh;
}

} // namespace test
