/*
 * Reads an animation's frames from its JSON record and builds the file name of each. The record's
 * path gives only the folder and extension; the number comes from the entry and the offset.
 */
#include "zarn/props/animation_frames.h"

#include "engine/base/json.h"
#include "zarn/libs/utilities/text.h"

#include <fmt/core.h>

namespace adventure {

namespace json = engine::json;

namespace {

// An entry may be a bare number or an object: 5 and {"index": 5} both give index 5. An object
// without an index gets 1.
FrameEntry readEntry(const engine::Json& value) {
    FrameEntry entry{.index = json::as<int>(value).value_or(1)};
    json::read(value, "index", entry.index);
    json::read(value, "speed", entry.speed);
    json::read(value, "sound", entry.sound);
    return entry;
}

} // namespace

AnimationFrames AnimationFrames::read(const engine::Json& record, const std::string& stageFolder) {
    const std::string path = json::get<std::string>(record, "path").value_or("");
    AnimationFrames frames{
        .folder = stageFolder + "/" + Pondrel::Utilities::removeFilenameFromPath(path),
        .extension = Pondrel::Utilities::getExtensionFromFilename(path).value_or("")};
    json::read(record, "frameOffset", frames.frameOffset);

    for (const auto& [name, entries] : json::members(json::at(record, "sequences"))) {
        FrameSequence& sequence = frames.sequences[name];
        for (const auto& entry : json::elements(entries)) sequence.push_back(readEntry(entry));
    }
    // Set after the record's own sequences, so it replaces one that is also called "all". It
    // exists even without a count, and is then empty.
    FrameSequence& everyFile = frames.sequences[std::string(all)] = {};
    const int count = json::get<int>(record, "count").value_or(0);
    for (int index = 1; index <= count; ++index) everyFile.push_back({.index = index});
    return frames;
}

// With an offset of 10, entry 3 of a "png" animation is "13.png" in the folder.
std::string AnimationFrames::file(const FrameEntry& entry) const {
    return fmt::format("{}/{}.{}", folder, entry.index + frameOffset, extension);
}

} // namespace adventure
