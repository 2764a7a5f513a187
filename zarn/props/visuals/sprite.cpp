/*
 * Builds a playing sprite from an image sheet and a frame sequence. The sheet comes from the
 * record's own `imagesheet` or else from a sheet table named by `path`, and the table can also
 * supply the frames. With no sheet the result is an empty group, so the caller still has an object
 * to place.
 */
#include "zarn/props/visuals/factories.h"

#include "zarn/props/sheet_table.h"
#include "zarn/stage/stage.h"

namespace adventure::visuals {

namespace json = engine::json;

namespace {

engine::SpriteSequence readSequence(const Json& data) {
    engine::SpriteSequence sequence;
    json::read(data, "frames", sequence.frames);
    // An explicit list wins over a range. A start of 3 with a count of 4 gives 3, 4, 5, 6; with no
    // count the list stays empty, which lets newSprite take the frames from a sheet table.
    if (sequence.frames.empty()) {
        const int start = json::get<int>(data, "start").value_or(1);
        const int count = json::get<int>(data, "count").value_or(0);
        for (int passed = 0; passed < count; ++passed) sequence.frames.push_back(start + passed);
    }
    if (const auto time = json::get<double>(data, "time")) sequence.time = Duration(*time);
    json::read(data, "loopCount", sequence.loopCount);
    sequence.bounces = json::get<std::string>(data, "loopDirection") == "bounce";
    return sequence;
}

} // namespace

Handle<engine::DisplayObject> newSprite(const VisualRecord& record, const Stage& stage) {
    const std::string folder = stage.getPath() + "/";
    engine::SpriteSequence sequence = readSequence(json::at(record.json, "sequenceData"));
    std::optional<engine::ImageSheet> sheet;

    const Json& given = json::at(record.json, "imagesheet");
    if (const auto path = json::get<std::string>(given, "path")) {
        sheet = readImageSheet(folder + *path, json::at(given, "options"));
    } else if (record.json.contains("path")) {
        if (const auto table = SheetTable::load(folder + record.text("path"))) {
            sheet = table->getSheet();
            // Frames chosen in the data are kept; the table's order just fills the gap.
            if (sequence.frames.empty()) sequence.frames = table->framesInNameOrder();
        }
    }
    if (!sheet) return newGroup(record, stage);

    const auto sprite = display().newSprite(stage.getVisual(), *sheet, sequence);
    sprite->play();
    return sprite;
}

} // namespace adventure::visuals
