/*
 * Computes angles, distances, hit tests, polygon measures and grid positions in free functions
 * that keep no state. Screen coordinates are assumed, with y growing downwards, so directions are
 * shifted a quarter turn from the mathematical ones. Larger functions are built from small ones:
 * ratio stands in for division where the divisor may be zero, forEachEdge drives the polygon sums
 * and tests, and a rotated rectangle is tested as a polygon of its four corners.
 */
#include "zarn/libs/maths/maths.h"

#include "engine/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pondrel::Maths {
namespace {

constexpr double quarterTurn = 90;
constexpr double halfTurn = 180;
constexpr double fullTurn = 360;

// Only a divisor of exactly zero is caught; a tiny one still gives a huge result.
double ratio(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// From 0 to below a full turn.
double wrap(double angle) {
    // fmod keeps the sign of the angle, so -45 stays -45 and needs a turn added to become 315. The
    // second fmod catches a tiny negative remainder, for which adding 360 rounds to 360 itself.
    const double remainder = std::fmod(angle, fullTurn);
    return remainder < 0 ? std::fmod(remainder + fullTurn, fullTurn) : remainder;
}

template <typename Visit>
void forEachEdge(std::span<const Point> polygon, Visit visit) {
    // Starts with the edge that closes the outline, from the last point to the first, so callers
    // must not repeat the first point at the end. An empty polygon gives no edges.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        visit(i == 0 ? polygon.back() : polygon[i - 1], polygon[i]);
    }
}

} // namespace

Point vectorFromAngle(double angle) {
    // Angle 0 becomes -90 degrees here, whose sine is -1, and that points up the screen; 90 gives
    // (1, 0), to the right.
    const double radians = degToRad(angle - quarterTurn);
    return {std::cos(radians), std::sin(radians)};
}

double angleBetweenVectors(Point from, Point to) {
    return wrap(radToDeg(std::atan2(to.y - from.y, to.x - from.x)) + quarterTurn);
}

double limitedAngleBetweenVectors(Point from, Point to, double centre, double limit) {
    // The offset is floored before it is normalised. With centre 350, direction 10.5 and limit 15,
    // it goes from -339.5 to -340 and then 20, is held to 15, and the result is 365: it is not
    // wrapped back below 360.
    const double offset = std::floor(angleBetweenVectors(from, to) - centre);
    return centre + clamp(normaliseAngle(offset), -limit, limit);
}

double differenceBetweenAngles(double a, double b) {
    // Shifting by half a turn around the wrap picks the shorter way: for 10 and 350, -340 becomes
    // -160, wraps to 200 and gives 20. Opposite angles give -180.
    return wrap(a - b + halfTurn) - halfTurn;
}

double normaliseAngle(double angle) {
    // remainder rounds a half quotient to the even side, so 180 stays 180 but 540 gives -180. The
    // next line makes both 180.
    const double nearest = std::remainder(angle, fullTurn);
    return nearest == -halfTurn ? halfTurn : nearest;
}

double limitRotation(double reference, double rotation, double limit) {
    // Measured the short way round, so reference 10 and rotation 350 differ by 20. With a limit of
    // 15 the result is -5, the same direction as 355. A rotation within the limit is returned as
    // it came, unwrapped.
    const double difference = normaliseAngle(reference - rotation);
    if (difference > limit) return reference - limit;
    if (difference < -limit) return reference + limit;
    return rotation;
}

double degToRad(double degrees) {
    return degrees * std::numbers::pi / halfTurn;
}

double radToDeg(double radians) {
    return radians * halfTurn / std::numbers::pi;
}

// With y growing downwards, positive radians turn the point clockwise on screen: (1, 0) turned by
// a quarter goes to (0, 1).
Point rotatePoint(Point point, double radians, Point centre) {
    const auto [dx, dy] = point - centre;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return centre + Point{dx * cos - dy * sin, dx * sin + dy * cos};
}

double dotProduct(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double crossProduct(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

Point vectorMultiply(Point a, Point b) {
    return {a.x * b.x, a.y * b.y};
}

double vectorMagnitude(Point vector) {
    return std::hypot(vector.x, vector.y);
}

Point vectorNormalise(Point vector) {
    const double length = vectorMagnitude(vector);
    return {ratio(vector.x, length), ratio(vector.y, length)};
}

Point centreBetweenVectors(Point a, Point b) {
    return (a + b) * 0.5;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double distanceBetweenVectors(Point a, Point b) {
    return vectorMagnitude(b - a);
}

double distanceBetweenVectorsSquared(Point a, Point b) {
    return dotProduct(b - a, b - a);
}

bool pointInRectangle(Point point, const Bounds& bounds) {
    return bounds.contains(point);
}

bool pointInCircle(Point point, Point centre, double radius) {
    return distanceBetweenVectorsSquared(point, centre) <= radius * radius;
}

bool pointInPolygon(Point point, std::span<const Point> polygon) {
    bool isInside = false;
    forEachEdge(polygon, [&](Point from, Point to) {
        // Skips edges that do not cross the point's height. A corner at exactly that height counts
        // as below the point on screen, so two edges meeting there are not both counted for one
        // crossing. Horizontal edges are skipped too, which keeps the division below from meeting
        // zero.
        if ((to.y < point.y) == (from.y < point.y)) return;
        const double crossing = lerp(to.x, from.x, (point.y - to.y) / (from.y - to.y));
        // Counts crossings to the left of the point. In a square from 0 to 10, the point (5, 5)
        // has only the left edge there, and an odd count means inside.
        if (crossing < point.x) isInside = !isInside;
    });
    return isInside;
}

bool pointInRotatedRectangle(Point point, Point centre, Size size, double rotation) {
    return pointInPolygon(point, getCornersOfRotatedRectangle(centre, size, rotation));
}

bool haveCirclesCollided(const Circle& a, const Circle& b) {
    return distanceBetweenVectors(a.centre, b.centre) < a.radius + b.radius;
}

bool haveRectanglesCollided(const Bounds& a, const Bounds& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

bool hasCircleCollidedWithRectangle(const Circle& circle, const Bounds& bounds) {
    // Clamping the centre to the bounds gives the nearest point of the rectangle. A centre inside
    // is its own nearest point, at distance 0.
    const Point nearest{clamp(circle.centre.x, bounds.xMin, bounds.xMax),
                        clamp(circle.centre.y, bounds.yMin, bounds.yMax)};
    return distanceBetweenVectorsSquared(circle.centre, nearest) < circle.radius * circle.radius;
}

Point limitPositionToCircle(Point position, Point centre, double radius) {
    // The centre itself returns here, so the vector normalised below has a length.
    if (pointInCircle(position, centre, radius)) return position;
    return centre + vectorNormalise(position - centre) * radius;
}

double areaOfPolygon(std::span<const Point> polygon) {
    double sum = 0;
    // Sums the cross products of neighbouring corners. For (0, 0), (10, 0), (10, 10) only the edge
    // down the right side adds anything, 100, so the area is 50. The opposite order gives -50.
    forEachEdge(polygon, [&](Point from, Point to) { sum += crossProduct(from, to); });
    return sum / 2;
}

Point centreOfPolygon(std::span<const Point> polygon) {
    Point sum;
    forEachEdge(polygon,
                [&](Point from, Point to) { sum = sum + (from + to) * crossProduct(from, to); });
    // The area keeps its sign, which cancels that of the sum, so either winding gives the same
    // centre. An area of zero gives (0, 0), not the middle of the points.
    const double divisor = 6 * areaOfPolygon(polygon);
    return {ratio(sum.x, divisor), ratio(sum.y, divisor)};
}

std::array<Point, 4> getCornersOfRotatedRectangle(Point centre, Size size, double rotation) {
    const double x = size.width / 2;
    const double y = size.height / 2;
    std::array<Point, 4> corners{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
    for (Point& corner : corners) corner = centre + rotatePoint(corner, degToRad(rotation));
    return corners;
}

Corners calculateCornersOfRectangle(Point centre, Size size, double rotation) {
    const auto clockwise = getCornersOfRotatedRectangle(centre, size, rotation);
    return {.topLeft = clockwise[0],
            .topRight = clockwise[3],
            .bottomLeft = clockwise[1],
            .bottomRight = clockwise[2]};
}

Corners calculateCornersOfRectangle(const engine::DisplayObject& object) {
    return calculateCornersOfRectangle(object.position(), object.size(), object.rotation);
}

Scale calculateScaleToFit(Size size, std::optional<double> width, std::optional<double> height) {
    return {width ? ratio(*width, size.width) : 1, height ? ratio(*height, size.height) : 1};
}

double clamp(double value, double min, double max) {
    // The lower bound is applied last, which is why it wins when the bounds are crossed.
    return std::max(min, std::min(max, value));
}

double round(double value, int places) {
    // Negative places round to tens and hundreds: 1234 with -2 becomes 12.34, then 12, then 1200.
    const double scale = std::pow(10, places);
    return std::floor(value * scale + 0.5) / scale;
}

double roundTo(double value, double step) {
    return step * std::floor(ratio(value, step));
}

bool isNan(double value) {
    return std::isnan(value);
}

bool isEven(int number) {
    // Holds for negative numbers too, where % gives -1 for odd ones; isOdd relies on this test
    // instead of comparing with 1.
    return number % 2 == 0;
}

bool isOdd(int number) {
    return !isEven(number);
}

double normalise(double value, double min, double max) {
    return std::min(1.0, ratio(value - min, max - min));
}

double normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin,
                             double toMax) {
    // A value of 5 from 0..10 onto 100..0 gives 5 * -100 / 10 + 100 = 50. An empty source range
    // gives toMin.
    return ratio((value - fromMin) * (toMax - toMin), fromMax - fromMin) + toMin;
}

double calculatePercentage(double part, double whole) {
    return ratio(part, whole) * 100;
}

int indexFrom2DArray(int column, int row, int width) {
    // Only the row is shifted, because a column counted from 1 already makes the index count from
    // 1: column 2, row 3 at width 5 gives 12.
    return indexFromPosition(column, row - 1, width);
}

Cell rowColumnFromIndex(int index, int width) {
    const Cell cell = positionFromIndex(index - 1, width);
    return {.row = cell.row + 1, .column = cell.column + 1};
}

int indexFromPosition(int column, int row, int width) {
    return row * width + column;
}

Cell positionFromIndex(int index, int width) {
    // Rounding down keeps the column from 0 to width - 1 for negative indices: -1 at width 5 is
    // row -1, column 4, where integer division would give row 0, column -1.
    const int row = static_cast<int>(std::floor(ratio(index, width)));
    return {.row = row, .column = index - row * width};
}

} // namespace Pondrel::Maths
