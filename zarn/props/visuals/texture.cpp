/*
 * Makes a still image from the first source that the record names: a picture file, one frame of an
 * image sheet, or a blank bitmap. A picture file may be found as its largest variant, and a
 * missing size is then worked out from its pixels and written to the record. That size must be
 * settled before the image is made and before an outline is traced, because the outline is scaled
 * to it. A shader is applied last, to whichever image came out.
 */
#include "zarn/props/visuals/factories.h"

#include "engine/files/files.h"
#include "zarn/build.h"
#include "zarn/core/core.h"
#include "zarn/props/sheet_table.h"
#include "zarn/props/visuals/picture_path.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure::visuals {

namespace json = engine::json;

namespace {

constexpr double outlineCoarsenessPixels = 2;

/// A picture that is there, and the size of its pixels in content units.
struct PictureFile {
    std::string path;
    double unitsPerPixel;
};

/// The plain file, or else its largest variant.
std::optional<PictureFile> findPicture(const std::string& path) {
    if (Pondrel::files().exists(path)) return {{path, 1}};
    const std::string variant = withSuffix(path, zarn->build().maxImageSuffix());
    // With a largest scale of 4, a variant 400 pixels wide counts as 400 * 0.25 = 100 units, the
    // width the plain file would have had.
    if (Pondrel::files().exists(variant)) return {{variant, 1.0 / zarn->build().maxImageScale()}};
    platform().diagnostics().reportMissing("picture", path);
    return std::nullopt;
}

Size measure(const PictureFile& picture) {
    // The size is remembered in pixels for each path and converted to units on the way out, so the
    // stored value does not depend on the scale.
    std::optional<Size> pixels = zarn->theatre().getTextureHash(picture.path);
    if (!pixels) {
        pixels = display().imageSize(picture.path);
        // An unreadable picture measures 0 by 0, and nothing is remembered for it.
        if (!pixels) return {};
        zarn->theatre().saveOutTextureHash(picture.path, *pixels);
    }
    return {pixels->width * picture.unitsPerPixel, pixels->height * picture.unitsPerPixel};
}

/// The traced picture is taken to cover the shown one, whatever its density.
void offerOutline(VisualRecord& record, const std::string& shownPath, const Stage& stage) {
    const Json& outline = json::at(record.json, "outline");
    // A hotspot record in the data takes precedence, so the tracing is skipped altogether.
    if (!outline.is_object() || record.hasHotspotRecord) return;
    const auto ownPath = json::get<std::string>(outline, "path");
    // The outline may come from a separate picture in the stage's folder.
    const std::string source = ownPath ? stage.getPath() + "/" + *ownPath : shownPath;
    const auto pixels = display().imageSize(source);
    if (!pixels) return;
    std::vector<Point> vertices = display().traceOutline(source, outlineCoarsenessPixels);
    if (vertices.size() < 3) return;

    // The record must have both sides by now; newPicture sees to that before it calls.
    const Size size = *record.size();
    for (Point& vertex : vertices) {
        // If the traced picture is 200 pixels wide and the image is shown 100 wide, x = 50 becomes
        // 25.
        vertex = {vertex.x * size.width / pixels->width, vertex.y * size.height / pixels->height};
    }
    // The vertices count from the picture's corner, so half the shown size is its centre.
    auto shape = HotspotShape::polygon(std::move(vertices), {size.width / 2, size.height / 2});
    json::read(outline, "offset", shape.offset);
    record.offerHotspot(std::move(shape));
}

Handle<engine::Shape> newPicture(VisualRecord& record, const Stage& stage) {
    const std::string path = texturePath(record, stage.getPath(), stage.getBaseDir());
    const auto picture = findPicture(path);
    if (!picture) return {};
    // Both sides are replaced unless both were given, so a lone width is overwritten too.
    if (!record.size()) {
        const Size size = measure(*picture);
        record.width = size.width;
        record.height = size.height;
    }
    const auto image = display().newImageRect(stage.getVisual(), picture->path, *record.size());
    // The mask is looked up by the plain path, even when a variant is shown.
    zarn->applyMaskOfImage(image, path);
    offerOutline(record, picture->path, stage);
    return image;
}

Handle<engine::Shape> newSheetFrame(const VisualRecord& record, const Stage& stage) {
    const Json& sheet = json::at(record.json, "imagesheet");
    const Json& options = json::at(sheet, "options");
    const auto path = json::get<std::string>(sheet, "path");
    if (!path || !options.is_object()) return {};
    // The first frame is the default. The record's width and height are not used for a sheet
    // frame.
    const int frame = json::get<int>(record.json, "frame").value_or(1);
    return display().newSprite(stage.getVisual(),
                               readImageSheet(stage.getPath() + "/" + *path, options),
                               {.frames = {frame}});
}

Handle<engine::Shape> newBitmap(Size size, const Stage& stage) {
    const auto image = display().newRect(stage.getVisual(), {}, size);
    // The pixel counts are cut to whole numbers: a side of 100.7 gets 100 pixels, while the
    // rectangle keeps 100.7.
    image->setFill(std::make_shared<engine::Texture>(static_cast<int>(size.width),
                                                     static_cast<int>(size.height)));
    return image;
}

Handle<engine::Shape> newStill(VisualRecord& record, const Stage& stage) {
    // The key alone decides: if `path` names a missing file, the result is empty and the later
    // sources are not tried.
    if (record.json.contains("path")) return newPicture(record, stage);
    if (record.json.contains("imagesheet")) return newSheetFrame(record, stage);
    return record.size() ? newBitmap(*record.size(), stage) : Handle<engine::Shape>{};
}

} // namespace

Handle<engine::Shape> newTexture(VisualRecord& record, const Stage& stage) {
    const auto image = newStill(record, stage);
    if (image && record.shader) zarn->applyShader(image, *record.shader);
    return image;
}

} // namespace adventure::visuals
