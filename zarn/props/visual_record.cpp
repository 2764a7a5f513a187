/*
 * Turns the JSON of a visual into a `VisualRecord`, along with its colours, vertices, mask, shader
 * and hotspot. `read` also keeps the whole record, where `text` and `isOn` look up keys by name.
 * The placement must be read before the hotspot, which needs the scale. Once the record is read,
 * `offerHotspot` can still add a hotspot, but one in the data comes first.
 */
#include "zarn/props/visual_record.h"

#include "engine/render/bounds.h"
#include "zarn/libs/colour/colour.h"

#include <cmath>

namespace adventure {

namespace json = engine::json;

namespace {

/// The American spelling wins where the data has both.
std::optional<Rgba> readEitherSpelling(const Json& record, const std::string& stem) {
    if (const auto colour = readColour(json::at(record, stem + "Color"))) return colour;
    return readColour(json::at(record, stem + "Colour"));
}

std::optional<HotspotShape> readHotspotForm(const Json& record, Point scale) {
    const auto width = json::get<double>(record, "width");
    const auto height = json::get<double>(record, "height");
    // Both sides are needed: a width alone falls through to the radius, and then to the vertices.
    if (width && height) {
        // A mirrored visual has a negative scale, but a size must stay positive: a width of 40 at
        // a scale of -2 gives 80.
        return HotspotShape{.size = {std::abs(*width * scale.x), std::abs(*height * scale.y)}};
    }
    if (const auto radius = json::get<double>(record, "radius")) {
        return HotspotShape::circle(*radius);
    }
    const std::vector<Point> vertices = readVertices(record);
    if (vertices.empty()) return std::nullopt;
    const Size box = engine::boundsOf(vertices).size();
    // Passes half the box of the vertices: (0, 0), (40, 0) and (40, 20) span 40 by 20, which gives
    // (20, 10).
    return HotspotShape::polygon(vertices, {box.width / 2, box.height / 2});
}

std::optional<HotspotShape> readHotspot(const Json& record, Point scale) {
    auto shape = readHotspotForm(record, scale);
    // A record with only a position or rotation has no form, and so makes no hotspot.
    if (!shape) return std::nullopt;
    json::read(record, "x", shape->offset.x);
    json::read(record, "y", shape->offset.y);
    json::read(record, "rotation", shape->rotation);
    return shape;
}

std::optional<VisualRecord::MaskSource> readMask(const Json& value) {
    using Kind = VisualRecord::MaskSource::Kind;
    // Plain text names an image whose companion is the mask; a record gives a `path`, taken from
    // the stage's folder unless it is marked absolute.
    if (const auto image = json::as<std::string>(value)) return {{Kind::CompanionOfImage, *image}};
    const auto path = json::get<std::string>(value, "path");
    if (!path) return std::nullopt;
    const bool isAbsolute = json::get<bool>(value, "isAbsolutePath").value_or(false);
    return {{isAbsolute ? Kind::AbsolutePath : Kind::InStageFolder, *path}};
}

void readPlacement(const Json& data, VisualRecord& record) {
    json::read(data, "x", record.offset.x);
    json::read(data, "y", record.offset.y);
    json::read(data, "z", record.z);
    json::read(data, "rotation", record.rotation);
    json::read(data, "xScale", record.scale.x);
    json::read(data, "yScale", record.scale.y);
    json::read(data, "anchorX", record.anchor.x);
    json::read(data, "anchorY", record.anchor.y);
    json::read(data, "width", record.width);
    json::read(data, "height", record.height);
    json::read(data, "group", record.group);

    const Json& edges = json::at(data, "screenEdges");
    json::read(edges, "left", record.screenEdges.left);
    json::read(edges, "right", record.screenEdges.right);
    json::read(edges, "top", record.screenEdges.top);
    json::read(edges, "bottom", record.screenEdges.bottom);
}

} // namespace

VisualRecord VisualRecord::read(const Json& data) {
    VisualRecord record;
    if (data.is_object()) record.json = data;
    json::read(data, "type", record.type);
    readPlacement(data, record);

    json::read(data, "alpha", record.alpha);
    json::read(data, "isVisible", record.isVisible);
    json::read(data, "strokeWidth", record.strokeWidth);
    record.fillColour = readEitherSpelling(data, "fill");
    record.strokeColour = readEitherSpelling(data, "stroke");
    record.shader = readShader(json::at(data, "shader"));
    record.mask = readMask(json::at(data, "mask"));

    const Json& hotspot = json::at(data, "hotspot");
    // Noted apart from the hotspot itself: a record without a usable form leaves `hotspot` empty,
    // yet still turns away what `offerHotspot` brings.
    record.hasHotspotRecord = hotspot.is_object();
    record.hotspot = readHotspot(hotspot, record.scale);
    return record;
}

std::optional<Size> VisualRecord::size() const {
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::string VisualRecord::text(std::string_view key) const {
    return engine::json::get<std::string>(json, key).value_or("");
}

bool VisualRecord::isOn(std::string_view key) const {
    return engine::json::get<bool>(json, key).value_or(false);
}

void VisualRecord::offerHotspot(HotspotShape shape) {
    if (hasHotspotRecord) return;
    // The first offer also sets the flag, so later ones are ignored.
    hasHotspotRecord = true;
    hotspot = std::move(shape);
}

std::optional<Rgba> readColour(const Json& value) {
    if (const auto hex = json::as<std::string>(value)) return Pondrel::Colour::hexToRGB(*hex);
    const auto& parts = json::elements(value);
    if (parts.size() < 3) return std::nullopt;
    const auto part = [&](std::size_t index) {
        // A part that is missing or not a number reads as 1, so [1, 0, 0] is an opaque red.
        return index < parts.size() ? json::as<double>(parts[index]).value_or(1) : 1;
    };
    return Rgba{part(0), part(1), part(2), part(3)};
}

std::vector<Point> readVertices(const Json& record) {
    std::vector<double> numbers;
    json::read(record, "vertices", numbers);
    std::vector<Point> vertices;
    // Takes the numbers in pairs and drops an odd one at the end: seven numbers give three points.
    // Adding to `i`, not subtracting from the unsigned size, keeps an empty list from wrapping
    // round.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        vertices.push_back({numbers[i], numbers[i + 1]});
    }
    // Fewer than three points enclose no area, so callers get an empty list and need no count of
    // their own.
    if (vertices.size() < 3) vertices.clear();
    return vertices;
}

std::optional<engine::Effect> readShader(const Json& value) {
    const auto name = json::as<std::string>(value.is_object() ? json::at(value, "name") : value);
    if (!name) return std::nullopt;
    engine::Effect effect{.name = *name};
    // Only numbers become parameters, so the `name` text stays out of them: a record with `name`
    // "glow" and `size` 4 gives the one parameter `size`.
    for (const auto& [key, parameter] : json::members(value)) {
        if (const auto number = json::as<double>(parameter)) effect.parameters[key] = *number;
    }
    return effect;
}

} // namespace adventure
