#pragma once

#include "engine/base/json.h"
#include "zarn/props/hotspot.h"
#include "zarn/types.h"

namespace adventure {

/// How a prop looks: the `visual` of its definition. What every kind shares is parsed here, and
/// each kind's factory reads its own keys from `json`.
struct VisualRecord {
    /// Distances from the edges of the screen that the visual is pinned to.
    struct ScreenEdges {
        std::optional<double> left{};
        std::optional<double> right{};
        std::optional<double> top{};
        std::optional<double> bottom{};
    };
    struct MaskSource {
        enum class Kind { InStageFolder, AbsolutePath, CompanionOfImage };

        Kind kind = Kind::InStageFolder;
        std::string path{};
    };

    Json json = Json::object();
    std::string type{};

    /// From the centre of the content area.
    Point offset{};
    double z = 0;
    double rotation = 0;
    Point scale{1, 1};
    Point anchor{0.5, 0.5};
    std::optional<double> width{};
    std::optional<double> height{};
    ScreenEdges screenEdges{};
    /// The ID of the Group prop to join.
    std::string group{};

    double alpha = 1;
    bool isVisible = true;
    std::optional<Rgba> fillColour{};
    std::optional<Rgba> strokeColour{};
    std::optional<double> strokeWidth{};
    std::optional<engine::Effect> shader{};
    std::optional<MaskSource> mask{};

    /// A record whose hotspot has none of the three forms asks for no hotspot at all.
    bool hasHotspotRecord = false;
    std::optional<HotspotShape> hotspot{};

    static VisualRecord read(const Json& json);

    /// Nothing unless both the width and the height are given.
    std::optional<Size> size() const;
    std::string text(std::string_view key) const;
    bool isOn(std::string_view key) const;
    /// Sets the hotspot unless the data has its own.
    void offerHotspot(HotspotShape shape);
};

/// A list of components, or six hexadecimal digits.
std::optional<Rgba> readColour(const Json& value);
/// A flat list x1, y1, x2, y2 and so on; empty when it has fewer than three points.
std::vector<Point> readVertices(const Json& record);
/// An effect's name, or a record of its `name` and parameters.
std::optional<engine::Effect> readShader(const Json& value);

} // namespace adventure
