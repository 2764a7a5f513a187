/*
 * Works out which pixels a command may touch, and compares layers command by command, going down
 * into layers used as sources.
 */
#include "engine/render/draw_list.h"

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

namespace engine {

bool operator==(const Layer& a, const Layer& b) {
    return a.window == b.window && a.commands == b.commands;
}

bool DrawCommand::hasHardEdges() const {
    // Rounding would visibly change the weight of anything thinner, or lose it altogether.
    constexpr double thinnestPixels = 4;

    const Box* box = std::get_if<Box>(&figure);
    if (!box || box->cornerRadii != Size{} || strokeWidth > 0 || !transform.isUpright()) {
        return false;
    }
    // These keep hard edges however thin they are, while a plain white box 3 pixels wide does not.
    if (std::holds_alternative<Lettering>(source) || std::holds_alternative<Layer>(source)) {
        return true;
    }
    const Bounds pixels = transform(area);
    return std::min(pixels.width(), pixels.height()) >= thinnestPixels;
}

Bounds DrawCommand::pixelBounds() const {
    if (hasHardEdges()) return intersection(clip, rounded(transform(area)));
    // Half the stroke in pixels plus one more, stretched for mitred corners: width 6 at scale 2
    // gives 7 * longestMitre.
    const double reach = (strokeWidth * transform.meanScale() / 2 + 1) * longestMitre;
    return intersection(clip, roundedOutwards(grown(transform(area), reach)));
}

} // namespace engine
