/*
 * Converts between screen points and window pixels by one factor, pixelsPerPoint, and chooses that
 * factor from a requested scale or from the room the display leaves.
 */
#include "platform/host/WindowScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A product such as 1180 × (1080 / 1180) may come out a hair above 1080; such a hair is no pixel.
int wholePixels(double pixels) {
    // 1080.0000001 gives 1080, and a fraction such as 0.3 still gives one pixel.
    return std::max(1, static_cast<int>(std::floor(pixels + 1e-6)));
}

} // namespace

int WindowScale::pixelWidth(Size points) const {
    return wholePixels(points.width * pixelsPerPoint);
}

int WindowScale::pixelHeight(Size points) const {
    return wholePixels(points.height * pixelsPerPoint);
}

Point WindowScale::pointAt(double pixelX, double pixelY) const {
    return Point{pixelX / pixelsPerPoint, pixelY / pixelsPerPoint};
}

Point WindowScale::pixelOf(Point point) const {
    return Point{point.x * pixelsPerPoint, point.y * pixelsPerPoint};
}

WindowScale WindowScale::choose(Size points, Size room, std::optional<double> requested) {
    if (requested) {
        // A requested 10 becomes 4, and 0.01 becomes 0.1.
        return WindowScale{std::clamp(*requested, smallest, largest)};
    }
    if (!(points.width > 0 && points.height > 0 && room.width > 0 && room.height > 0)) {
        return WindowScale{};
    }
    // Points 1180×820 in a room of 1000×900 give min(0.847, 1.098) = 0.847; a roomier display
    // gives above 1, which is held at 1.
    const double fits = std::min(room.width / points.width, room.height / points.height);
    return WindowScale{std::clamp(fits, smallest, 1.0)};
}

} // namespace platform
