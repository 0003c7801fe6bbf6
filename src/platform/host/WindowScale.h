#pragma once

#include "platform/graphics/Geometry.h"

#include <optional>

namespace platform {

// How large the window host draws the device's screen. Points stay points: the views lay out as on
// the device, and only the pixels a point takes in the window change. A screen larger than the
// room the display leaves for windows is drawn smaller, so that all of it shows.
struct WindowScale {
    double pixelsPerPoint = 1;

    // The window's size in whole pixels for a screen of `points`; never more than the drawing needs.
    int pixelWidth(Size points) const;
    int pixelHeight(Size points) const;
    // The point of the screen under a pixel of the window (where a mouse button or finger went down).
    Point pointAt(double pixelX, double pixelY) const;
    // The pixel of the window that shows a point of the screen.
    Point pixelOf(Point point) const;

    // `requested` (a --scale given by hand) when there is one; else 1 when a screen of `points` fits
    // in `room` (the display's usable area less the window's frame), else the largest scale at which
    // it fits. A room with no size (the display could not say) leaves the scale at 1.
    static WindowScale choose(Size points, Size room, std::optional<double> requested = std::nullopt);

    // The scales --scale accepts: from a tenth to four pixels a point.
    static constexpr double smallest = 0.1;
    static constexpr double largest = 4;
};

} // namespace platform
