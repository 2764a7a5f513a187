/*
 * Pins down the conventions of the maths helpers: y runs downwards, angles are in degrees
 * clockwise from the top, and each range has a definite open or closed end. Most cases sit exactly
 * on an edge, where a small change in a comparison or in rounding would show.
 */
#include "zarn/libs/maths/maths.h"

#include <gmock/gmock.h>

namespace Pondrel::Maths {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// Matches a pair of coordinates within 1e-9, since sines and cosines seldom come out exact.
auto at(double x, double y) {
    return FieldsAre(::testing::DoubleNear(x, 1e-9), ::testing::DoubleNear(y, 1e-9));
}

// Clockwise as seen on a screen, which gives a positive area.
const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(MathsTest, AnglesStartAtTheTopAndRunClockwise) {
    EXPECT_THAT(vectorFromAngle(0), at(0, -1));
    EXPECT_THAT(vectorFromAngle(90), at(1, 0));
    for (const double angle : {1, 90, 180, 270, 315}) {
        EXPECT_NEAR(angleBetweenVectors({}, vectorFromAngle(angle)), angle, 1e-9);
    }
    // The point is 10 below the centre and is pulled back along the same line to the radius of 4,
    // from y = 11 to y = 5.
    EXPECT_THAT(limitPositionToCircle({1, 11}, {1, 1}, 4), at(1, 5));
}

TEST(MathsTest, NumbersAtTheEdgesOfTheirRanges) {
    // A half turn is -180 as a difference but 180 when normalised. Rounding takes halves upwards,
    // so -2.5 gives -2. In limitRotation, 300 lies 60 to the left of 0 and is held at -30. A
    // source range of no width, 3 to 3, gives the start of the target range, 7.
    const std::pair<double, double> cases[] = {
        {angleBetweenVectors({}, {0, -1}), 0},
        {angleBetweenVectors({}, {}), 90},
        {differenceBetweenAngles(10, 350), 20},
        {differenceBetweenAngles(180, 0), -180},
        {differenceBetweenAngles(0, 180), -180},
        {normaliseAngle(-180), 180},
        {normaliseAngle(540), 180},
        {normaliseAngle(730), 10},
        {limitRotation(0, 350, 30), 350},
        {limitRotation(0, 300, 30), -30},
        {limitedAngleBetweenVectors({}, {-1, 0}, 0, 45), -45},
        {round(2.25, 1), 2.3},
        {round(-2.5), -2},
        {round(150, -2), 200},
        {roundTo(-1, 5), -5},
        {clamp(5, 8, 2), 8},
        {normalise(15, 0, 10), 1},
        {normalise(-5, 0, 10), -0.5},
        {normaliseAcrossRanges(15, 10, 0, 0, 2), -1},
        {normaliseAcrossRanges(1, 3, 3, 7, 9), 7},
    };
    for (const auto& row : cases)
        EXPECT_NEAR(row.first, row.second, 1e-9) << "row " << &row - cases;
}

TEST(MathsTest, APolygonHoldsItsRightAndBottomEdgesOnly) {
    for (const Point point : {Point{5, 5}, {10, 5}, {5, 10}, {10, 10}}) {
        EXPECT_TRUE(pointInPolygon(point, square)) << point.x << ',' << point.y;
    }
    // A corner belongs to the square only if both its edges do, so (10, 0) is out because of the
    // top edge and (0, 10) because of the left one.
    for (const Point point : {Point{0, 5}, {5, 0}, {0, 0}, {10, 0}, {0, 10}}) {
        EXPECT_FALSE(pointInPolygon(point, square)) << point.x << ',' << point.y;
    }
    EXPECT_FALSE(pointInPolygon({}, {}));
    // Turned by 45 degrees, the long side runs to the lower right. (7, 7) lies 9.9 along it,
    // within the half length of 12, while (7, -7) lies 9.9 across it, beyond the half height of 1.
    EXPECT_TRUE(pointInRotatedRectangle({7, 7}, {}, {24, 2}, 45));
    EXPECT_FALSE(pointInRotatedRectangle({7, -7}, {}, {24, 2}, 45));
}

TEST(MathsTest, OnlyRectanglesCollideByTouching) {
    EXPECT_TRUE(haveRectanglesCollided({0, 0, 5, 5}, {5, 0, 9, 5}));
    // The centres are 5 apart and the radii add up to 5, so the circles only touch, and that is no
    // collision.
    EXPECT_FALSE(haveCirclesCollided({{0, 0}, 2}, {{3, 4}, 3}));
    EXPECT_FALSE(hasCircleCollidedWithRectangle({{7, 2}, 2}, {0, 0, 5, 5}));
    EXPECT_TRUE(hasCircleCollidedWithRectangle({{2, 2}, 0.1}, {0, 0, 5, 5}));
}

TEST(MathsTest, AreasCentresAndCorners) {
    EXPECT_EQ(areaOfPolygon(square), 100);
    const std::vector<Point> anticlockwise{{0, 3}, {6, 0}, {0, 0}};
    // The sign gives the direction: the cross products add up to -18, and half of that is -9.
    EXPECT_EQ(areaOfPolygon(anticlockwise), -9);
    EXPECT_THAT(centreOfPolygon(anticlockwise), at(2, 1));
    // The corners go round from the unrotated top left, (-10, -5), which a quarter turn takes to
    // (5, -10). The next function lists both left corners before the right ones.
    EXPECT_THAT(getCornersOfRotatedRectangle({}, {20, 10}, 90),
                ElementsAre(at(5, -10), at(5, 10), at(-5, 10), at(-5, -10)));
    EXPECT_THAT(calculateCornersOfRectangle({100, 50}, {20, 10}),
                FieldsAre(at(90, 45), at(90, 55), at(110, 45), at(110, 55)));
    // With no height given, the vertical scale stays 1, and the horizontal one is 100 / 50.
    EXPECT_THAT(calculateScaleToFit({50, 20}, 100, {}), at(2, 1));
}

TEST(MathsTest, GridsCountFromOneOrFromZero) {
    EXPECT_EQ(rowColumnFromIndex(4, 3), (Cell{.row = 2, .column = 1}));
    // Counting from one, column 1 of row 2 is (2 - 1) * 3 + 1 = 4. Counting from zero, the same
    // numbers give 2 * 3 + 1 = 7.
    EXPECT_EQ(indexFrom2DArray(1, 2, 3), 4);
    EXPECT_EQ(positionFromIndex(7, 3), (Cell{.row = 2, .column = 1}));
    EXPECT_EQ(indexFromPosition(1, 2, 3), 7);
}

} // namespace
} // namespace Pondrel::Maths
