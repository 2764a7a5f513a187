/*
 * Turns one json record into a CompletionRule and tests such a rule against a slot. For the lists,
 * read() keeps apart one that is missing and one that is given but empty, and holds() leans on
 * that difference to choose the test that decides. The facts are asked of the theatre, camera,
 * inventory and flags at each call, so no progress is kept here.
 */
#include "zarn/hints/completion_rule.h"

#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/inventory/inventory.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;

std::string stageOf(const Json& entry) {
    return json::get<std::string>(entry, "stage").value_or("");
}

FlagReference flagOf(const Json& entry) {
    return FlagReference::read(entry).value_or(FlagReference{});
}

/// Reads a list, or a single entry that stands in its place.
template <typename Entry>
std::optional<std::vector<Entry>> readEntries(const Json& single, const Json& list,
                                              Entry (*readEntry)(const Json&)) {
    // A single entry wins over the list when both are given.
    if (single.is_object()) return std::vector{readEntry(single)};
    if (!list.is_array()) return std::nullopt;
    std::vector<Entry> entries;
    std::ranges::transform(list, std::back_inserter(entries), readEntry);
    return entries;
}

bool flagHolds(const FlagReference& reference, const Slot& slot) {
    // A flag tied to a stage cannot hold while no stage is current, and the lookup is then
    // skipped.
    if (!reference.stage.empty() && !zarn->theatre().getCurrentStage()) return false;
    const Json& value = zarn->flags().getJson({reference.stage, reference.name}, slot);
    // With a value in the reference the flag must equal it; without one it is enough that the flag
    // is set.
    return json::isSet(reference.value) ? value == reference.value : json::isSet(value);
}

} // namespace

std::optional<CompletionRule> CompletionRule::read(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    CompletionRule rule{
        .stage = json::get<std::string>(record, "stage"),
        .stages = readEntries({}, json::at(record, "stages"), stageOf),
        .photos = readEntries(json::at(record, "photo"), json::at(record, "photos"), stageOf),
        .item = json::get<std::string>(record, "item"),
        .items = json::decode<Names>(json::at(record, "items")),
        .flags = readEntries(json::at(record, "flag"), json::at(record, "flags"), flagOf)};
    json::read(record, "canBeAny", rule.canBeAny);
    return rule;
}

bool CompletionRule::holds(const Slot& slot) const {
    const auto visited = [&](const auto& name) {
        return zarn->theatre().hasStageBeenVisited(name, slot);
    };
    const auto photographed = [&](const auto& name) {
        return zarn->camera().hasStageBeenPhotographed(name, slot);
    };
    const auto pickedUp = [&](const auto& id) {
        return zarn->inventory().hasItemBeenPickedUp(id, slot);
    };
    // With stages A and B and only A visited, all_of fails and canBeAny decides. An empty list
    // passes, since all_of is true of nothing.
    const auto enough = [this](const auto& entries, const auto& test) {
        return std::ranges::all_of(entries, test) ||
               (canBeAny && std::ranges::any_of(entries, test));
    };

    if (stage && visited(*stage)) return true;
    if (stages) return enough(*stages, visited);
    if (photos) return enough(*photos, photographed);
    if (item && pickedUp(*item)) return true;
    if (items) return std::ranges::all_of(*items, pickedUp);
    // A rule with no member given ends here with false.
    return flags && enough(*flags, [&](const auto& flag) { return flagHolds(flag, slot); });
}

} // namespace adventure
