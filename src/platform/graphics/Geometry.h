#pragma once

#include <optional>

namespace platform {

// Points in the drawing plane: x grows to the right, y grows downward, units are points.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Insets from the four edges of a rectangle (the safe area of a screen, a margin).
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// An origin (top-left corner) and a size. A negative size is kept as given; the min/max
// accessors read it as the rectangle it spans.
struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point origin, Size size) : origin(origin), size(size) {}
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const;
    double minY() const;
    double maxX() const;
    double maxY() const;
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }

    bool isEmpty() const { return size.width == 0 || size.height == 0; }
    // Half-open: the left and top edges belong to the rectangle, the right and bottom do not.
    bool contains(Point p) const;
    Rect insetBy(double dx, double dy) const;
    Rect inset(const EdgeInsets& insets) const;
    Rect offsetBy(double dx, double dy) const;
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    // The common part, or an empty rectangle at the origin when they do not overlap.
    Rect intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The affine map p -> (a·x + c·y + tx, b·x + d·y + ty).
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(double tx, double ty);
    static AffineTransform scale(double sx, double sy);
    // Turns by the angle in radians; with y growing downward a positive angle turns clockwise on screen.
    static AffineTransform rotation(double angle);

    bool isIdentity() const { return *this == AffineTransform{}; }
    // First this map, then `then`.
    AffineTransform concatenating(const AffineTransform& then) const;
    // The maps that act on points before this one (the way a context's transform grows).
    AffineTransform translatedBy(double tx, double ty) const;
    AffineTransform scaledBy(double sx, double sy) const;
    AffineTransform rotatedBy(double angle) const;
    // Absent when the map is singular.
    std::optional<AffineTransform> inverted() const;

    Point apply(Point p) const;
    Size applyToSize(Size s) const; // the linear part only

    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

} // namespace platform
