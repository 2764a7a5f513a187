/*
 * Applies a visual record to a display object and places it on the screen. applyAppearance() works
 * in a fixed order: the record's own scale is set first, the default hotspot is measured from it,
 * and only then is the stage's scale multiplied in. pinToScreenEdges() is separate and replaces
 * the position on the axes that the record pins.
 */
#include "zarn/props/appearance.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/stage/stage.h"

#include <cmath>

namespace adventure {

namespace {

using Object = const Handle<engine::DisplayObject>&;

// A shape given neither a size nor a radius is taken to be drawn from points.
bool isPolygon(const VisualRecord& record) {
    return record.type == "shape" && !record.size() && !record.json.contains("radius");
}

void applyColours(Object object, const VisualRecord& record) {
    object->alpha = record.alpha;
    object->isVisible = record.isVisible;
    if (record.fillColour) object->setFillColour(*record.fillColour);
    if (record.strokeColour) object.as<engine::Shape>()->strokeColour = *record.strokeColour;
}

void applyMask(Object object, const VisualRecord::MaskSource& mask, const Stage& stage) {
    using Kind = VisualRecord::MaskSource::Kind;
    switch (mask.kind) {
    case Kind::InStageFolder: return zarn->applyMask(object, stage.getPath() + "/" + mask.path);
    case Kind::AbsolutePath: return zarn->applyMask(object, mask.path);
    case Kind::CompanionOfImage: return zarn->applyMaskOfImage(object, mask.path);
    }
}

void applyDisplayProperties(Object object, const VisualRecord& record) {
    object->rotation = record.rotation;
    object->xScale = record.scale.x;
    object->yScale = record.scale.y;
    object->setAnchor(record.anchor.x, record.anchor.y);
    object->isHitTestable = record.isOn("isHitTestable");

    // Objects that are not shapes have no stroke or size to set, so they stop here.
    const auto shape = object.as<engine::Shape>();
    if (!shape) return;
    shape->strokeWidth = record.strokeWidth.value_or(shape->strokeWidth);
    // A side that the record leaves out keeps its present length: a width of 50 on a shape of 100
    // by 80 gives 50 by 80.
    if (record.width || record.height) {
        shape->setSize(
            {record.width.value_or(shape->width()), record.height.value_or(shape->height())});
    }
}

} // namespace

void applyAppearance(Object object, VisualRecord& record, const Stage& stage) {
    applyColours(object, record);
    if (record.shader) zarn->applyShader(object, *record.shader);
    if (record.mask) applyMask(object, *record.mask, stage);
    // On Windows a polygon keeps the rotation, scale, anchor and stroke width it was made with.
    if (!(isPolygon(record) && Pondrel::device().isWindows())) {
        applyDisplayProperties(object, record);
    }
    // A negative scale mirrors the object, hence the absolute values: 100 by 40 at a scale of -2
    // by 1 offers 200 by 40. The stage's scale is not in it yet.
    record.offerHotspot({.size = {object->width() * std::abs(record.scale.x),
                                  object->height() * std::abs(record.scale.y)}});

    // Multiplies what is already there, so it must follow the assignment of the record's scale. A
    // record's 2 on a stage at 0.5 ends as 1.
    object->xScale *= stage.xScale;
    object->yScale *= stage.yScale;
    object->setPosition(display().screen().centre() + record.offset);
}

// Left wins over right and bottom over top when both are given; an axis with neither is untouched.
// Half the object's size is added or taken away, so it must be anchored at its centre and already
// scaled.
void pinToScreenEdges(engine::DisplayObject& object, const VisualRecord::ScreenEdges& edges) {
    const engine::Screen& screen = display().screen();
    if (edges.left) {
        object.x = screen.safeArea().xMin + object.contentWidth() / 2 + *edges.left;
    } else if (edges.right) {
        object.x = screen.safeArea().xMax - object.contentWidth() / 2 - *edges.right;
    }
    if (edges.bottom) {
        // Things at the bottom sink into the inset rather than stand clear of it.
        const double inset = screen.contentHeight() - screen.safeArea().yMax;
        // On a screen 1000 high with a safe area ending at 960, an object 100 high with a bottom
        // of 30 gets 1000 - 50 - 30 + 20 = 940, so its lower edge is at 990.
        object.y = screen.contentHeight() - object.contentHeight() / 2 - *edges.bottom + inset / 2;
    } else if (edges.top) {
        object.y = screen.safeArea().yMin + object.contentHeight() / 2 + *edges.top;
    }
}

bool propsTakeModeFilter() {
    return !Pondrel::settings().isOn("graphicsUseSnapshots");
}

} // namespace adventure
