#include "engine/display/outline.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
    friend Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

// Both go clockwise: right, down, left, up; and from a corner, the pixel ahead and to the right
// of each of those headings.
constexpr std::array<Cell, 4> headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Cell, 4> aheadRight{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

bool isSolid(const Bitmap& bitmap, Cell pixel) {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= bitmap.width || pixel.y >= bitmap.height) {
        return false;
    }
    return bitmap.bytes[(static_cast<std::size_t>(pixel.y) * bitmap.width + pixel.x) * 4 + 3] != 0;
}

/// The first pixel, in reading order, of the largest patch of pixels that share edges.
std::optional<Cell> startOfLargestPatch(const Bitmap& bitmap) {
    std::vector<bool> seen(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    std::vector<Cell> pending;
    const auto visit = [&](Cell pixel) {
        if (!isSolid(bitmap, pixel)) return;
        auto isSeen = seen[static_cast<std::size_t>(pixel.y) * bitmap.width + pixel.x];
        if (!isSeen) pending.push_back(pixel);
        isSeen = true;
    };
    std::optional<Cell> start;
    std::size_t largest = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::size_t area = 0;
            for (visit({x, y}); !pending.empty(); ++area) {
                const Cell pixel = pending.back();
                pending.pop_back();
                for (const Cell heading : headings) visit(pixel + heading);
            }
            if (area > largest) start = Cell{x, y};
            largest = std::max(largest, area);
        }
    }
    return start;
}

/// Walks between the pixels with the patch on the right, and gives the corners where it turns.
std::vector<Point> walkAround(const Bitmap& bitmap, Cell start) {
    std::vector<Point> corners;
    Cell corner = start;
    std::size_t heading = 3;
    do {
        const std::size_t left = (heading + 3) % 4;
        const std::size_t next = !isSolid(bitmap, corner + aheadRight[heading]) ? (heading + 1) % 4
                                 : isSolid(bitmap, corner + aheadRight[left])   ? left
                                                                                : heading;
        if (next != heading) corners.push_back({1.0 * corner.x, 1.0 * corner.y});
        heading = next;
        corner = corner + headings[heading];
    } while (corner != start);
    return corners;
}

/// Douglas and Peucker's method: a stretch is split at its furthest point until none is too far.
std::vector<Point> simplify(std::vector<Point> ring, double tolerance) {
    ring.push_back(ring.front());
    std::vector<Point> kept;
    std::vector<std::span<const Point>> stretches{ring};
    while (!stretches.empty()) {
        const auto stretch = stretches.back();
        stretches.pop_back();
        const auto stray = [&](Point point) {
            return distanceToSegment(point, stretch.front(), stretch.back());
        };
        const auto furthest = std::ranges::max_element(stretch, {}, stray);
        if (stray(*furthest) > tolerance) {
            stretches.emplace_back(furthest, stretch.end());
            stretches.emplace_back(stretch.begin(), furthest + 1);
        } else {
            kept.push_back(stretch.front());
        }
    }
    return kept;
}

} // namespace

std::vector<Point> traceOutline(const Bitmap& bitmap, double coarseness) {
    const auto start = startOfLargestPatch(bitmap);
    if (!start) return {};
    const std::vector<Point> corners = walkAround(bitmap, *start);
    const std::vector<Point> polygon = simplify(corners, std::max(coarseness, 0.0));
    // A patch thinner than the coarseness would vanish.
    return polygon.size() >= 3 ? polygon : corners;
}

} // namespace engine
