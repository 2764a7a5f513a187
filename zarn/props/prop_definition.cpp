/*
 * Turns a prop's JSON into typed fields, and writes it out again for export. read works on its own
 * copy: it first moves display keys into the visual record, then fills each field from the result,
 * so the order of those two steps matters. The copy is kept, and serves both Prop::property and
 * exported.
 */
#include "zarn/props/prop_definition.h"

#include "zarn/libs/maths/maths.h"

#include <array>

namespace adventure {

namespace json = engine::json;

namespace {

/// Keys that mean the same at the top of a definition as in its visual record, and win there.
constexpr std::array displayKeys{"x",     "y",      "z",        "text",    "rotation",
                                 "alpha", "xScale", "yScale",   "anchorX", "anchorY",
                                 "width", "height", "isVisible"};

// For example, x 5 at the top and x 1 in the visual record end as x 5 in the record and no x at
// the top. When there is no visual object, the keys stay where they are.
void moveDisplayKeysIntoVisual(Json& definition) {
    if (!json::at(definition, "visual").is_object()) return;
    for (const char* key : displayKeys) {
        if (!definition.contains(key)) continue;
        definition["visual"][key] = std::move(definition[key]);
        // Moving the value out leaves the key behind, so it has to be erased as well.
        definition.erase(key);
    }
}

std::optional<engine::BodyOptions> readBody(const Json& record) {
    // Without a record there are no body options, and createPhysical then adds no body.
    if (!record.is_object()) return std::nullopt;
    engine::BodyOptions body;
    const std::string type = json::get<std::string>(record, "type").value_or("");
    // A missing or unknown type name keeps the default that BodyOptions starts with.
    body.type = engine::bodyTypeNamed(type).value_or(body.type);
    json::read(record, "density", body.density);
    json::read(record, "friction", body.friction);
    json::read(record, "bounce", body.bounce);
    json::read(record, "radius", body.radius);
    json::read(record, "isSensor", body.isSensor);
    json::read(record, "linearDamping", body.linearDamping);
    json::read(record, "angulardamping", body.angularDamping); // The data spells it so.
    return body;
}

void readAction(const Json& data, PropDefinition& definition) {
    json::read(data, "stage", definition.stage);
    if (json::at(data, "window").is_object()) definition.window = data["window"];
    // A lone string and a list of one give the same inventoryIDs, so this flag remembers which
    // form the data used.
    definition.hasItemList = json::at(data, "inventoryID").is_array();
    json::read(data, "inventoryID", definition.inventoryIDs);
    // A bare string counts as a list of one item.
    if (const auto item = json::get<std::string>(data, "inventoryID")) {
        definition.inventoryIDs = {*item};
    }
    json::read(json::at(data, "sounds"), "onPress", definition.pressSound);
    json::read(json::at(data, "sounds"), "onRelease", definition.releaseSound);
}

// Goes down through nested arrays and leaves integers alone: [[1.26, 3]] becomes [[1.3, 3]].
void roundToTenths(Json& value) {
    if (value.is_number_float()) value = Pondrel::Maths::round(value.get<double>(), 1);
    if (!value.is_array()) return;
    for (Json& element : value) roundToTenths(element);
}

} // namespace

PropDefinition PropDefinition::read(const Json& source) {
    PropDefinition definition;
    // Any other source leaves the JSON at its default, and the rest of the function reads from
    // that.
    if (source.is_object()) definition.json = source;
    moveDisplayKeysIntoVisual(definition.json);
    const Json& data = definition.json;

    json::read(data, "id", definition.id);
    // The ID stands in for a missing name, so it must be read first.
    definition.name = json::get<std::string>(data, "name").value_or(definition.id);
    json::read(data, "verb", definition.verb);
    definition.description = readMessages(json::at(data, "description"));
    definition.visual = VisualRecord::read(json::at(data, "visual"));
    definition.physical = readBody(json::at(data, "physical"));
    for (const Json& script : json::elements(json::at(data, "scripts"))) {
        // An entry without a name is skipped; the others keep their order.
        if (auto name = json::get<std::string>(script, "name")) definition.scripts.push_back(*name);
    }
    readAction(data, definition);
    json::read(data, "isScenery", definition.isScenery);
    json::read(data, "blocksInput", definition.blocksInput);
    json::read(data, "isCameraShy", definition.isCameraShy);
    json::read(data, "isFrontendShy", definition.isFrontendShy);
    return definition;
}

// Writes the kept JSON and not the typed fields, so a change made by Prop::markAsScenery does not
// appear in it.
std::string PropDefinition::exported() const {
    // Rounding is done on a copy, so the prop keeps its exact values.
    Json copy = json;
    for (const char* key : {"x", "y", "vertices"}) {
        // Indexing a missing key would create it in the copy, hence the check beforehand.
        if (visual.json.contains(key)) roundToTenths(copy["visual"][key]);
    }
    return engine::json::write(copy);
}

} // namespace adventure
