#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <optional>
#include <span>

namespace engine {
class DisplayObject;
}

/// Plane geometry and number functions. Angles are in degrees, with 0 pointing up the screen and
/// growing clockwise, unless a name says radians. What would divide by zero gives zero.
namespace Pondrel::Maths {

using engine::Bounds;
using engine::Point;
using engine::Size;

struct Circle {
    Point centre{};
    double radius = 0;
};

/// On screen `topRight` is the bottom-left corner and `bottomLeft` the top-right one. Taken as
/// topLeft, topRight, bottomRight, bottomLeft they still go round the outline.
struct Corners {
    Point topLeft{};
    Point topRight{};
    Point bottomLeft{};
    Point bottomRight{};
};

struct Scale {
    double x = 1;
    double y = 1;
};

struct Cell {
    int row = 0;
    int column = 0;

    friend bool operator==(Cell, Cell) = default;
};

// Angles and vectors

Point vectorFromAngle(double angle);
/// The direction from one point to another, from 0 to below 360; 90 for equal points.
double angleBetweenVectors(Point from, Point to);
/// That direction in whole degrees from `centre`, and no more than `limit` from it.
double limitedAngleBetweenVectors(Point from, Point to, double centre, double limit);
/// From -180 to below 180.
double differenceBetweenAngles(double a, double b);
/// From above -180 up to 180.
double normaliseAngle(double angle);
/// The rotation, held within `limit` of the reference angle.
double limitRotation(double reference, double rotation, double limit);
double degToRad(double degrees);
double radToDeg(double radians);
[[nodiscard]] Point rotatePoint(Point point, double radians, Point centre = {});
double dotProduct(Point a, Point b);
double crossProduct(Point a, Point b);
Point vectorMultiply(Point a, Point b);
double vectorMagnitude(Point vector);
Point vectorNormalise(Point vector);
Point centreBetweenVectors(Point a, Point b);
double lerp(double a, double b, double t);

// Distances and hit tests

double distanceBetweenVectors(Point a, Point b);
double distanceBetweenVectorsSquared(Point a, Point b);
/// The edges are inside.
bool pointInRectangle(Point point, const Bounds& bounds);
/// The edge is inside.
bool pointInCircle(Point point, Point centre, double radius);
/// By the even-odd rule: right and bottom edges are inside, left and top edges outside.
bool pointInPolygon(Point point, std::span<const Point> polygon);
bool pointInRotatedRectangle(Point point, Point centre, Size size, double rotation = 0);
/// Touching does not count.
bool haveCirclesCollided(const Circle& a, const Circle& b);
/// Touching counts.
bool haveRectanglesCollided(const Bounds& a, const Bounds& b);
/// Touching does not count.
bool hasCircleCollidedWithRectangle(const Circle& circle, const Bounds& bounds);
Point limitPositionToCircle(Point position, Point centre, double radius);

// Polygons and rectangles

/// Positive when the points run clockwise on screen.
double areaOfPolygon(std::span<const Point> polygon);
Point centreOfPolygon(std::span<const Point> polygon);
/// Clockwise, from what is the top-left corner before rotation.
std::array<Point, 4> getCornersOfRotatedRectangle(Point centre, Size size, double rotation = 0);
Corners calculateCornersOfRectangle(Point centre, Size size, double rotation = 0);
Corners calculateCornersOfRectangle(const engine::DisplayObject& object);
/// Each axis by itself, so the object is stretched; an axis without a target keeps scale 1.
Scale calculateScaleToFit(Size size, std::optional<double> width, std::optional<double> height);

// Numbers and grids

/// Gives `min` when it exceeds `max`.
double clamp(double value, double min, double max);
/// Halves round upwards: 2.5 gives 3, and -2.5 gives -2.
double round(double value, int places = 0);
/// The multiple of the step at or below the value.
double roundTo(double value, double step);
bool isNan(double value);
bool isEven(int number);
bool isOdd(int number);
/// Capped at 1, but not at 0.
double normalise(double value, double min, double max);
/// Not clamped; either range may run downwards.
double normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin,
                             double toMax);
double calculatePercentage(double part, double whole);
/// These two count from 1.
int indexFrom2DArray(int column, int row, int width);
Cell rowColumnFromIndex(int index, int width);
/// These two count from 0.
int indexFromPosition(int column, int row, int width);
Cell positionFromIndex(int index, int width);

} // namespace Pondrel::Maths
