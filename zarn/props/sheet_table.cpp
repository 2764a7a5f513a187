/*
 * Works out where the frames of a sprite sheet lie, from the table beside a picture or from a
 * record of options. `SheetTable::load` reads the table, has `readImageSheet` turn its `sheet`
 * member into areas, and keeps the `frameIndex` names for the lookups. A list of frames comes
 * first; only when it is empty is the sheet cut into a grid.
 */
#include "zarn/props/sheet_table.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/types.h"

#include <algorithm>

namespace adventure {

namespace json = engine::json;

namespace {

using Frame = engine::ImageSheet::Frame;

double number(const Json& record, std::string_view key) {
    return json::get<double>(record, key).value_or(0);
}

std::optional<Size> readSize(const Json& record, const std::string& prefix) {
    const Size size{number(record, prefix + "Width"), number(record, prefix + "Height")};
    // A size counts only when both sides are positive, so a missing side, which reads as 0, means
    // no size.
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

Bounds areaAt(Point corner, const Json& record) {
    return {corner.x, corner.y, corner.x + number(record, "width"),
            corner.y + number(record, "height")};
}

std::vector<Frame> gridFrames(const Json& options, Size sheet) {
    const double border = number(options, "border");
    // The border lies on both sides of a cell. With a width and height of 30 and a border of 1,
    // cells are 32 wide, and a 128 by 64 sheet has 4 columns and 2 rows. Index 5 is then column 1,
    // row 1, with its area from (33, 33) to (63, 63).
    const Size cell{number(options, "width") + 2 * border, number(options, "height") + 2 * border};
    // Keeps absent sizes out of the divisions below.
    if (cell.width < 1 || cell.height < 1) return {};
    // At least one column, as `index % columns` needs a divisor even when the cell is wider than
    // the sheet.
    const int columns = std::max(1, static_cast<int>(sheet.width / cell.width));
    const int rows = static_cast<int>(sheet.height / cell.height);
    const int count = json::get<int>(options, "numFrames").value_or(rows * columns);

    std::vector<Frame> frames;
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        frames.push_back(
            {areaAt({column * cell.width + border, row * cell.height + border}, options)});
    }
    return frames;
}

} // namespace

engine::ImageSheet readImageSheet(const std::string& picturePath, const Json& options) {
    engine::ImageSheet sheet{.path = picturePath, .contentSize = readSize(options, "sheetContent")};
    for (const Json& frame : json::elements(json::at(options, "frames"))) {
        sheet.frames.push_back({areaAt({number(frame, "x"), number(frame, "y")}, frame),
                                readSize(frame, "source"),
                                {number(frame, "sourceX"), number(frame, "sourceY")}});
    }
    if (sheet.frames.empty()) {
        // The picture is measured only when the options give no content size. If that fails too,
        // the zero size makes no rows, and so no frames unless `numFrames` is given.
        const auto size = sheet.contentSize ? sheet.contentSize : display().imageSize(picturePath);
        sheet.frames = gridFrames(options, size.value_or(Size{}));
    }
    return sheet;
}

std::optional<SheetTable> SheetTable::load(const std::string& picturePath) {
    const std::string path = picturePath.substr(0, picturePath.rfind('.')) + ".json";
    const Json data = Pondrel::Utilities::decodeJsonFile(path);
    if (!data.is_object()) {
        platform().diagnostics().reportMissing("sheet table", path);
        return std::nullopt;
    }
    SheetTable table;
    table._sheet = readImageSheet(picturePath, json::at(data, "sheet"));
    for (const auto& [name, value] : json::members(json::at(data, "frameIndex"))) {
        if (const auto index = json::as<int>(value)) table._frameIndex[name] = *index;
    }
    return table;
}

std::optional<int> SheetTable::getFrameIndex(const std::string& name) const {
    const auto found = _frameIndex.find(name);
    return found == _frameIndex.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> SheetTable::framesInNameOrder() const {
    std::vector<int> frames;
    // Gaps are passed over: a sheet of three frames that names only "1@4x" and "3@4x" gives two
    // entries.
    for (std::size_t name = 1; name <= _sheet.frames.size(); ++name) {
        if (const auto index = getFrameIndex(std::to_string(name) + "@4x"))
            frames.push_back(*index);
    }
    return frames;
}

} // namespace adventure
