#pragma once

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/props/props.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace test {

using namespace adventure;

/// The game on an empty stage called "rig", whose folder has a few tiny pictures and films. A test
/// fails if anything goes missing that it does not ask about.
class PropRig : public testing::Test {
protected:
    static constexpr Rgba red{1, 0, 0};
    static constexpr Rgba green{0, 1, 0};
    static constexpr Rgba blue{0, 0, 1};

    PropRig() { boot({}); }
    void TearDown() override;

    /// Starts afresh on another kind of machine, or with more scripts.
    void boot(GameOptions options);
    TestGame& game() { return *_game; }
    void tick(int count = 1) { game().tick(count); }
    void wait(Duration time) { game().wait(time); }
    static void set(std::string_view setting, const Json& value);

    /// Enters the rig anew, with this as its "stage.cfg".
    void build(std::string_view config);
    static Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static Prop& prop(std::string_view id) { return stage().getProp(id); }
    static Prop& make(std::string_view definition);
    /// A plain square with some more keys in its definition.
    static Prop& makeBox(std::string_view keys);
    static void tap(Prop& prop);

    /// A point, from the centre of the content area.
    static Point at(double x, double y) { return display().screen().centre() + Point{x, y}; }
    static Rgba pixel(Point point);
    static testing::AssertionResult shows(Point point, Rgba colour);
    static std::vector<std::string> texts();
    /// What has been reported missing since the last call.
    std::vector<std::string> takeMissing();

private:
    std::optional<TestGame> _game;
    std::set<std::string> _knownMissing;
};

} // namespace test
