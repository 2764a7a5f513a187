/*
 * Reads the hints config into a HintsConfig, with one HintStep for each record in file order. A
 * step's position comes from that order alone and `parent` refers to it, so moving or inserting a
 * record can change which step a parent number means. Chapter and parent go through readNumber(),
 * as they may be written as text.
 */
#include "zarn/hints/hints_config.h"

#include "zarn/config.h"

namespace adventure {
namespace {

namespace json = engine::json;

/// A number, or a text that holds one.
std::optional<double> readNumber(const Json& value) {
    // The text "3" is parsed to the number 3; text that does not parse becomes an empty value.
    const auto text = json::as<std::string>(value);
    return json::as<double>(text ? json::parse(*text).value_or(Json()) : value);
}

HintStep readStep(const Json& record, int position) {
    // `parent` becomes a whole number here, so 2.7 would mean step 2, while `chapter` keeps its
    // fraction.
    HintStep step{.position = position,
                  .chapter = readNumber(json::at(record, "chapter")),
                  .parent = readNumber(json::at(record, "parent")),
                  .complete = CompletionRule::read(json::at(record, "complete"))};
    json::read(record, "name", step.name);
    json::read(record, "text", step.text);
    json::read(json::at(record, "solution"), "text", step.solutionText);
    json::read(json::at(record, "solution"), "image", step.solutionImage);
    json::read(record, "area", step.area);
    json::read(record, "location", step.location);
    json::read(json::at(record, "show"), "item", step.showItem);
    return step;
}

} // namespace

HintsConfig HintsConfig::read() {
    const Json file = readConfig("hints");
    HintsConfig config;
    json::read(file, "font", config.font);
    json::read(file, "stepGap", config.stepGap);
    json::read(file, "draggingMargin", config.draggingMargin);
    json::read(file, "friction", config.friction);
    json::read(file, "solutionImageScale", config.solutionImageScale);
    for (const Json& record : json::elements(json::at(file, "hints"))) {
        // The size is taken before the push, so the first record gets 0 + 1.
        config.hints.push_back(readStep(record, static_cast<int>(config.hints.size()) + 1));
    }
    return config;
}

} // namespace adventure
