#pragma once

#include "engine/physics/physics.h"
#include "zarn/props/prop.h"
#include "zarn/props/visual_record.h"

namespace adventure {

/// The data of one prop: an entry of a stage's `props`, or a ".prop" file.
struct PropDefinition {
    /// The whole record, where the free keys stay.
    Json json = Json::object();

    std::string id{};
    std::string name{};
    std::string verb{};
    Description description{};
    VisualRecord visual{};
    std::optional<engine::BodyOptions> physical{};
    std::vector<std::string> scripts{};

    // What a release does: the first of these three that is given, or else the description.
    std::string stage{};
    /// The `name` of a stage to open as a window, and the window's options; null for none.
    Json window{};
    std::vector<std::string> inventoryIDs{};
    /// Items given as a list are picked up without their sounds.
    bool hasItemList = false;

    std::string pressSound{};
    std::string releaseSound{};

    bool isScenery = false;
    bool blocksInput = false;
    bool isCameraShy = false;
    bool isFrontendShy = false;

    static PropDefinition read(const Json& json);

    /// JSON text with the visual's position and vertices rounded to one decimal place.
    std::string exported() const;
};

} // namespace adventure
