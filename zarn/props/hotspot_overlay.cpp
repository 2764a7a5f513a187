/*
 * Draws a debug picture of one prop into a group of its own within the stage's visual. The
 * constructor does all the work: it places the group so that content coordinates can be used in it
 * directly, draws the outline, and then adds the caption where the device allows one. Nothing here
 * follows the prop afterwards, so a prop that moves or turns needs a new overlay.
 */
#include "zarn/props/hotspot_overlay.h"

#include "engine/display/display.h"
#include "zarn/libs/device/device.h"
#include "zarn/props/prop_definition.h"
#include "zarn/props/states.h"
#include "zarn/stage/stage.h"

#include <fmt/core.h>

namespace adventure {

namespace {

constexpr Rgba outlineColour = engine::white.withAlpha(0.75);
constexpr double centroidRadius = 2;
constexpr double captionFontSize = 6;

std::string captionOf(const Prop& prop) {
    std::string text = prop.getID();
    if (const Property index = prop.property("index")) text += " [ " + index.text() + " ]";
    if (prop.isScenery()) text += " ( scenery )";
    const auto* states = dynamic_cast<const States*>(&prop);
    // The cast gives null for any other kind of prop, and a state with an empty name is left out
    // too.
    if (states && !states->getState().empty()) text += " ( " + states->getState() + " )";

    // Measured from the middle of the screen, the same terms that Prop::setPositionFromCentre
    // takes.
    const Point offset = prop.getPosition() - display().screen().centre();
    text += fmt::format("\n[ X:{:.1f} Y:{:.1f} Z:{:.1f} R:{:.1f} ]", offset.x, offset.y,
                        prop.getZ(), prop.getRotation());

    if (const Property stage = prop.property("stage")) text += "\n> " + stage.text();
    if (const Property window = prop.property("window")) text += "\n> " + window["name"].text();
    if (const Property items = prop.property("inventoryID")) {
        text += "\n+ " + engine::json::write(items.json());
    }
    return text;
}

/// Below the hotspot, or else wherever the edges of the screen leave room.
Point captionPlace(const Bounds& hotspot, Size caption) {
    const Size screen = display().screen().contentSize();
    Point place = hotspot.centre();
    // The test leaves a full caption width to the right of the middle. On a screen 480 wide, a
    // caption of 100 at a hotspot centred on 400 would need 500, so with xMin at 390 it goes to
    // 340.
    if (place.x + caption.width > screen.width) {
        place.x = hotspot.xMin - caption.width / 2;
    } else if (place.x < caption.width && hotspot.xMax + caption.width / 2 <= screen.width) {
        place.x = hotspot.xMax + caption.width / 2;
    }

    const double gap = 0.6 * caption.height;
    // For a caption 20 high the gap is 12: a hotspot ending at 280 on a screen of 320 needs 312,
    // so the caption goes to 292. When there is room neither below nor above, y stays at the
    // hotspot's middle.
    if (hotspot.yMax + gap + caption.height <= screen.height) {
        place.y = hotspot.yMax + gap;
    } else if (hotspot.yMin - gap >= caption.height) {
        place.y = hotspot.yMin - gap;
    }
    return place;
}

} // namespace

HotspotOverlay::HotspotOverlay(const Prop& prop)
    : _group(display().newGroup(prop.getStage()->getVisual())) {
    // Hotspots speak in content coordinates, wherever the stage lies.
    _group->setPosition(_group->parent()->contentToLocal({}));
    addOutline(prop);
    if (Pondrel::device().isSimulator() && !Pondrel::device().isConsole()) addCaption(prop);
}

void HotspotOverlay::addOutline(const Prop& prop) {
    const Hotspot& hotspot = *prop.getHotspot();
    const Bounds bounds = hotspot.contentBounds();
    // A circle is rebuilt from its box; a rectangle is drawn as a polygon from its four turned
    // corners, since the upright box would lose its rotation.
    const auto outline = hotspot.type() == HotspotShape::Type::Circle
                             ? display().newCircle(_group, bounds.centre(), bounds.width() / 2)
                             : display().newPolygon(_group, bounds.centre(), hotspot.vertices());
    outline->setFillColour(engine::transparent);
    outline->strokeWidth = 1;
    outline->strokeColour = outlineColour;

    if (hotspot.type() != HotspotShape::Type::Polygon) return;
    display().newCircle(_group, hotspot.centroid(), centroidRadius);
    for (const Point vertex : hotspot.vertices()) {
        // The number comes from the size before the new widget is added, so the vertices count
        // from 1 in the order of the data.
        _widgets.emplace_back(_group, vertex, static_cast<int>(_widgets.size()) + 1, bounds);
    }
}

void HotspotOverlay::addCaption(const Prop& prop) {
    const Hotspot& hotspot = *prop.getHotspot();
    const auto caption = newDebugLabel(_group, captionOf(prop), captionFontSize, 1.1);
    const bool isPolygon = hotspot.type() == HotspotShape::Type::Polygon;
    // The caption must exist before it is placed, because its measured size decides where it fits.
    // A polygon's caption simply sits on the centroid.
    caption->setPosition(isPolygon ? hotspot.centroid()
                                   : captionPlace(hotspot.contentBounds(), caption->size()));
}

} // namespace adventure
