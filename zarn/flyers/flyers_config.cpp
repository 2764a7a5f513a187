/*
 * Reads document definitions and the joints of torn documents from one configuration into plain
 * structs keyed by name. Each record is read onto a struct that starts with the defaults from the
 * header.
 */
#include "zarn/flyers/flyers_config.h"

#include "zarn/config.h"

namespace adventure {
namespace {

namespace json = engine::json;

FlyerDefinition readDefinition(const Json& record) {
    FlyerDefinition definition;
    json::read(record, "path", definition.path);
    json::read(record, "contentOffset", definition.contentOffset);
    // The nested edges are flattened: a boundsOffset with xMin -20 and xMax 15 gives a leftOffset
    // of -20 and a rightOffset of 15.
    json::read(json::at(record, "boundsOffset"), "xMin", definition.leftOffset);
    json::read(json::at(record, "boundsOffset"), "xMax", definition.rightOffset);
    return definition;
}

FlyerJoint readJoint(const Json& record) {
    FlyerJoint joint;
    json::read(record, "primary", joint.primary);
    json::read(record, "secondary", joint.secondary);
    json::read(record, "x", joint.offset.x);
    json::read(record, "y", joint.offset.y);
    return joint;
}

} // namespace

FlyersConfig FlyersConfig::read() {
    const Json file = readConfig("flyers");
    FlyersConfig config;
    json::read(file, "marginOfError", config.marginOfError);
    for (const auto& [name, record] : json::members(json::at(file, "flyers"))) {
        config.flyers[name] = readDefinition(record);
    }
    for (const auto& [name, joints] : json::members(json::at(file, "groups"))) {
        for (const Json& joint : json::elements(joints)) {
            // Joints keep the order of the file. The entry is created by its first joint, so a
            // group with an empty list does not appear.
            config.groups[name].push_back(readJoint(joint));
        }
    }
    return config;
}

} // namespace adventure
