/*
 * Reads and writes the flags of a save slot, all kept in one box of the slot's container. Each
 * call first finds the container through containerOf, which falls back to the slot in play and
 * gives null when there is none; reads then yield null and writes store nothing. Typed reads pass
 * through getInRange, while typed writes, unset and the console's setFlag all end in setJson, the
 * one place that stores and announces a change.
 */
#include "zarn/flags/flags.h"

#include "engine/base/json.h"
#include "engine/time/clock.h"
#include "zarn/core/core.h"
#include "zarn/libs/data/data.h"
#include "zarn/libs/terminal/terminal.h"

#include <algorithm>

namespace adventure {
namespace {

constexpr std::string_view box = "flags";
// Reads return references, so the null for an unset flag has to be an object that outlasts the
// call.
const Json nothing;

// Checks lists and objects part by part, so one bad number spoils the whole value: with a range of
// 1 to 3, [1, 5] reads as unset. Values that are not numbers pass, and so does an empty list;
// their type is left to the decoder.
bool isInRange(const Json& value, const FlagKey& flag) {
    if (value.is_structured()) {
        return std::all_of(value.begin(), value.end(),
                           [&](const Json& part) { return isInRange(part, flag); });
    }
    if (!value.is_number()) return true;
    const auto number = value.get<double>();
    return number >= flag.minimum && number <= flag.maximum;
}

std::string describe(const Json& value) {
    return value.is_null() ? "" : engine::json::write(value);
}

// Tries a truth value, then a number, then plain text. A missing word ends as null, which makes
// setFlag unset the flag.
Json typedValue(const Pondrel::Arguments& arguments, std::size_t index) {
    if (const auto truth = arguments.flag(index)) return *truth;
    if (const auto number = arguments.number(index)) return *number;
    return index < arguments.words.size() ? Json(arguments.text(index)) : Json();
}

} // namespace

Flags::Flags() {
    registerCommands();
}

void Flags::registerCommands() {
    using Pondrel::Arguments;
    auto& terminal = Pondrel::terminal();
    // The name is used without a stage, so a stage's flag needs its full key here, such as
    // "game-stages-area0-book-pageCut".
    terminal.registerCommand(
        _owner, "setFlag",
        [this](const Arguments& given) { setJson({.name = given.text(0)}, typedValue(given, 1)); },
        "Sets a flag.");
    terminal.registerCommand(
        _owner, "getFlag",
        [this](const Arguments& given) {
            Pondrel::terminal().print(describe(getJson({.name = given.text(0)})));
        },
        "Gets a flag.");
    terminal.registerCommand(
        _owner, "resetFlags",
        [this](const Arguments&) {
            reset();
            save();
        },
        "Resets all flags.");
}

Pondrel::Container* Flags::containerOf(const Slot& slot) const {
    const std::string& name = slot.name.empty() ? _current.name : slot.name;
    return name.empty() ? nullptr : &Pondrel::data().loadContainer(name);
}

const Json& Flags::getJson(const FlagKey& flag, const Slot& slot) const {
    auto* container = containerOf(slot);
    return container ? container->get(flag.key(), box) : nothing;
}

const Json& Flags::getInRange(const FlagKey& flag, const Slot& slot) const {
    const Json& value = getJson(flag, slot);
    return isInRange(value, flag) ? value : nothing;
}

const Json& Flags::getAll(const Slot& slot) const {
    auto* container = containerOf(slot);
    return container ? container->getAll(box) : nothing;
}

void Flags::setJson(const FlagKey& flag, const Json& value, const FlagOptions& options) {
    // The caller's value may be the very one that is being replaced.
    const Json announced = value; // NOLINT(performance-unnecessary-copy-initialization)
    const std::string key = flag.key();
    if (auto* container = containerOf(options.slot)) container->set(key, announced, box);
    if (!options.silent) {
        Pondrel::terminal().print(fmt::format("Flag set: {} ( {} )", key, describe(announced)));
    }
    // Sent even when silent or when no slot is in play. The value points at the local copy, so a
    // listener that needs it later must copy it.
    zarn->dispatch({.kind = ZarnEvent::Kind::FlagSet,
                    .id = key,
                    .stage = flag.scope(),
                    .value = &announced,
                    .slot = options.slot.name});
}

void Flags::setEncoded(const FlagKey& flag, const std::function<void(Json&)>& encode,
                       const FlagOptions& options) {
    Json value;
    encode(value);
    setJson(flag, value, options);
}

void Flags::unset(const FlagKey& flag, const FlagOptions& options) {
    setJson(flag, nothing, options);
}

void Flags::load(const Slot& slot) {
    // An empty slot name would resolve to the slot already in play, so it is ignored.
    if (containerOf(slot) && !slot.name.empty()) _current = slot;
}

bool Flags::save(const Slot& slot) {
    auto* container = containerOf(slot);
    // With no slot in play there is nothing to write, which counts as success.
    if (!container) return true;
    set(lastSave, platform().clock().unixTime(), {.slot = slot});
    return container->save();
}

bool Flags::save(Pondrel::SaveSet& set) {
    auto* container = containerOf({});
    if (!container) return true;
    // The stamp comes before the write so that it is part of what is saved.
    this->set(lastSave, platform().clock().unixTime());
    return container->save(set);
}

void Flags::reset() {
    Pondrel::terminal().print("Flags reset.");
    // This also wipes lastSave, and no FlagSet is sent for the flags that go.
    if (auto* container = containerOf({})) container->wipe(box);
}

std::optional<std::string> Flags::exportFlags(const Slot& slot) const {
    auto* container = containerOf(slot);
    return container ? container->exportBox(box) : std::nullopt;
}

bool Flags::canImport(const std::string& text) const {
    return Pondrel::Container::isBoxExport(text);
}

bool Flags::importFlags(const std::string& text, const Slot& slot) {
    auto* container = containerOf(slot);
    return container && container->importBox(text, box);
}

} // namespace adventure
