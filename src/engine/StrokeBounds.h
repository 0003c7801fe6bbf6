#pragma once

#include "platform/graphics/Geometry.h"

#include <span>

namespace engine {

// The corners at which a context, by default, turns a stroke: a mitre unless it would reach more
// than this many line widths from the inner corner, a bevel then.
inline constexpr double defaultMiterLimit = 10;

// The smallest rectangle holding the ink of an open polyline stroked `width` wide with butt ends
// and the default corners: the ends of every segment a half width to either side, and the tip of
// every mitre. A sharp corner's mitre reaches far beyond its point (a root sign's foot, say), so
// a box that must hold what is drawn asks here rather than trusting the points. Segments of no
// length are passed over; fewer than two distinct points give an empty rectangle at the origin.
platform::Rect strokeBounds(std::span<const platform::Point> points, double width);

} // namespace engine
