/*
 * Finds the bounding rectangle of the ink of a stroked open polyline. Repeated points are dropped
 * first, and a unit direction is kept for each remaining segment. Each segment end is then pushed
 * half the width to either side, and each corner that stays under the mitre limit adds its mitre
 * tip. An Extent gathers every pushed point as it goes, and its final minimum and maximum give the
 * rectangle.
 */
#include "engine/StrokeBounds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Vector {
    double x = 0;
    double y = 0;
};

// A zero length gives no direction, so does a NaN length, because the test is written as !(length
// > 0).
std::optional<Vector> unitFrom(platform::Point a, platform::Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0)) {
        return std::nullopt;
    }
    return Vector{dx / length, dy / length};
}

struct Extent {
    // The bounds start at infinity, so the first add sets all four of them.
    double minX = INFINITY;
    double minY = INFINITY;
    double maxX = -INFINITY;
    double maxY = -INFINITY;
    void add(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

} // namespace

platform::Rect strokeBounds(std::span<const platform::Point> points, double width) {
    const double half = width / 2;
    // The distinct points in order, with the direction of the segment leaving each.
    std::vector<platform::Point> corners;
    std::vector<Vector> directions;
    for (const platform::Point& p : points) {
        // The first point is always kept. A later point is kept only when it differs from the last
        // point kept, so corners ends up with exactly one more entry than directions.
        if (corners.empty()) {
            corners.push_back(p);
        } else if (const std::optional<Vector> d = unitFrom(corners.back(), p)) {
            directions.push_back(*d);
            corners.push_back(p);
        }
    }
    if (directions.empty()) {
        // Fewer than two distinct points give a default rectangle.
        return {};
    }
    Extent extent;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const Vector d = directions[i];
        for (const platform::Point& p : {corners[i], corners[i + 1]}) {
            // Each end is pushed by half the width along the perpendicular (−d.y, d.x). A
            // horizontal segment with d = (1, 0) and half = 2 adds (x, y+2) and (x, y−2).
            extent.add(p.x - half * d.y, p.y + half * d.x);
            extent.add(p.x + half * d.y, p.y - half * d.x);
        }
    }
    for (std::size_t i = 1; i < directions.size(); ++i) {
        const Vector in = directions[i - 1];
        const Vector out = directions[i];
        // The angle between the two strokes at the corner: cos = −in · out.
        const double cosine = -(in.x * out.x + in.y * out.y);
        // This is the half-angle identity. At a right-angle corner the cosine is 0 and the sine of
        // the half angle is 0.707, so the reach is half × 1.414. A limit of 10 bevels corners
        // sharper than about 11.5°.
        const double sineOfHalf = std::sqrt(std::max(0.0, (1 - cosine) / 2));
        if (!(sineOfHalf > 0) || 1 / sineOfHalf > defaultMiterLimit) {
            continue; // bevelled: its corners are the segments' ends, already held
        }
        // The vector in − out points along the bisector, out toward the outer side where the mitre
        // tip lies.
        const double bx = in.x - out.x;
        const double by = in.y - out.y;
        const double length = std::hypot(bx, by);
        if (!(length > 0)) {
            continue; // straight on: no corner
        }
        const double reach = half / sineOfHalf;
        extent.add(corners[i].x + reach * bx / length, corners[i].y + reach * by / length);
    }
    // The rectangle is given as its origin, width and height.
    return platform::Rect{extent.minX, extent.minY, extent.maxX - extent.minX, extent.maxY - extent.minY};
}

} // namespace engine
