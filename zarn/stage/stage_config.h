#pragma once

#include "engine/base/json.h"
#include "engine/display/paint.h"
#include "zarn/stage/window_params.h"

namespace adventure {

/// One script that a stage lists.
struct ScriptEntry {
    static std::shared_ptr<const ScriptEntry> read(const Json& record);

    std::string name{};
    bool shared = false;
    /// The whole entry, with any further keys.
    Json params = Json::object();
};

/// The contents of a "stage.cfg".
struct StageConfig {
    struct Physics {
        std::string drawMode = "normal";
        std::optional<Point> gravity{};
    };

    /// Nothing when the folder has no data file that decodes.
    static std::optional<StageConfig> read(const std::string& folder);

    Json data = Json::object();
    /// The position and scale that the stage has unless it is opened with others.
    WindowParams visual{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<Physics> physics{};
    /// Whole definitions, with references to ".prop" files already followed.
    std::vector<Json> props{};
    /// A stage that has no list gets no global scripts either.
    std::optional<std::vector<std::shared_ptr<const ScriptEntry>>> scripts{};
    std::optional<engine::Effect> shader{};
};

} // namespace adventure
