#pragma once

#include "platform/graphics/Geometry.h"

#include <vector>

namespace platform {

// One element of a path, kept as it was added so that tests can compare paths exactly.
struct PathElement {
    enum class Kind { moveTo, lineTo, quadCurveTo, curveTo, arc, closeSubpath };
    Kind kind = Kind::moveTo;
    // moveTo/lineTo: points[0]; quadCurveTo: control, end; curveTo: control1, control2, end;
    // arc: points[0] is the centre.
    std::vector<Point> points;
    // arc only: radius, start and end angle in radians, and the direction. Clockwise means
    // clockwise on screen (y grows downward), that is with growing angles.
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool clockwise = true;

    friend bool operator==(const PathElement&, const PathElement&) = default;
};

// A mutable path of straight segments, curves, arcs and rectangles.
class Path {
public:
    Path() = default;

    void moveTo(Point p);
    void addLineTo(Point p);
    void addQuadCurveTo(Point control, Point end);
    void addCurveTo(Point control1, Point control2, Point end);
    // Joins the current point (if any) to the arc's start with a straight line, as a pen would.
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    // A closed subpath: move to the origin, then the three other corners, then close.
    void addRect(const Rect& rect);
    void closeSubpath();
    void addPath(const Path& other);

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<PathElement>& elements() const { return elements_; }
    // Every point named by the elements (arc centres included), in order: handy in tests.
    std::vector<Point> points() const;

    friend bool operator==(const Path&, const Path&) = default;

private:
    std::vector<PathElement> elements_;
};

} // namespace platform
