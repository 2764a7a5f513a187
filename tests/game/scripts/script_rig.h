#pragma once

#include "engine/base/json.h"
#include "tests/driver/test_game.h"
#include "zarn/stage/stage_script.h"

#include <gmock/gmock.h>

namespace test {

/// The game with its own sounds and captions, plain items, and stages that a test describes in a
/// line. The stage "elsewhere" is empty.
class ScriptRig : public TestGame {
public:
    explicit ScriptRig(decltype(GameOptions::addScripts) addScripts = {});

    /// Scripts are shared, except "stage". The props stand in a row: squares, then animations that
    /// last half a second.
    void addStage(const std::string& name, const std::vector<engine::Json>& scripts,
                  const std::vector<std::string>& squares = {},
                  const std::vector<std::string>& animations = {});
    /// The same, for props that carry data: each record gives an "id" and any free keys, and
    /// `"animation": true` makes it an animation, of `"frames"` frames `"ticks"` long.
    void addStageWithData(const std::string& name, const std::vector<engine::Json>& scripts,
                          const std::vector<engine::Json>& props);

    static adventure::Stage& stage();
    template <typename Script>
    static Script& script(std::string_view name) {
        return dynamic_cast<Script&>(*stage().getScript(name));
    }

    /// True when the stage consumed the use.
    bool use(const std::string& item);
    static bool isShown(std::string_view propID);
    static bool isPlaying(std::string_view sound);
    static bool isLockedOut();
    static std::string caption();
};

} // namespace test
