/*
 * Traces the solid part of small painted bitmaps into polygons, and checks exact corners, the
 * number of points for a curve, and the empty and very thin cases.
 */
#include "engine/display/outline.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

Bitmap paint(int width, int height, const std::function<bool(int, int)>& isSolid) {
    Bitmap bitmap{.width = width, .height = height};
    for (int y = 0; y < height; ++y) {
        // A solid pixel gets four bytes of 1, not 255, so the tracer must count even the faintest
        // alpha as solid.
        for (int x = 0; x < width; ++x) bitmap.bytes.insert(bitmap.bytes.end(), 4, isSolid(x, y));
    }
    return bitmap;
}

TEST(Outline, FollowsTheLargestPatchIntoItsCornersPastSpecksAndHoles) {
    const Bitmap bitmap = paint(40, 40, [](int x, int y) {
        // The speck at 9, 9 touches the large patch only at a corner, which must not join them.
        const bool isSpeck = (x == 0 && y == 0) || (x == 9 && y == 9);
        const bool isHole = x == 15 && y == 30;
        const bool isEll = x >= 10 && y >= 10 && (x < 20 || y >= 30);
        return isSpeck || (isEll && !isHole);
    });
    // Points lie on the edges of pixels, not their centres: the last solid column is 39, and the
    // outline reaches 40.
    EXPECT_THAT(traceOutline(bitmap, 2), ElementsAre(Point{10, 10}, Point{20, 10}, Point{20, 30},
                                                     Point{40, 30}, Point{40, 40}, Point{10, 40}));
}

TEST(Outline, ACurveNeedsFewPoints) {
    const auto outline = traceOutline(
        paint(200, 200, [](int x, int y) { return std::hypot(x - 99.5, y - 99.5) < 90; }), 2);
    EXPECT_GE(outline.size(), 12);
    EXPECT_LE(outline.size(), 40);
    for (const Point point : outline) EXPECT_NEAR(std::hypot(point.x - 100, point.y - 100), 90, 1);
}

TEST(Outline, NothingGivesNothingAndASliverIsStillAPolygon) {
    EXPECT_TRUE(traceOutline({}, 2).empty());
    EXPECT_TRUE(traceOutline(paint(5, 5, [](int, int) { return false; }), 2).empty());
    // The height of 1 is below the tolerance of 2, yet simplifying must not flatten the strip to a
    // line.
    EXPECT_EQ(traceOutline(paint(50, 1, [](int, int) { return true; }), 2).size(), 4);
}

} // namespace
} // namespace engine
