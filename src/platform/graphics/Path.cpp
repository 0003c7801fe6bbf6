/*
 * Builds a path as a flat list of elements stored exactly as given, with no geometry computed.
 * Each add call appends one element, and addRect and addPath reduce to such appends.
 */
#include "platform/graphics/Path.h"

namespace platform {

void Path::moveTo(Point p) {
    elements_.push_back(PathElement{PathElement::Kind::moveTo, {p}});
}

void Path::addLineTo(Point p) {
    elements_.push_back(PathElement{PathElement::Kind::lineTo, {p}});
}

void Path::addQuadCurveTo(Point control, Point end) {
    elements_.push_back(PathElement{PathElement::Kind::quadCurveTo, {control, end}});
}

void Path::addCurveTo(Point control1, Point control2, Point end) {
    elements_.push_back(PathElement{PathElement::Kind::curveTo, {control1, control2, end}});
}

void Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    // An arc keeps only its centre in points. Radius, angles and direction go in the element's own
    // fields, so points() lists the centre but no endpoints of the arc.
    PathElement arc{PathElement::Kind::arc, {center}};
    arc.radius = radius;
    arc.startAngle = startAngle;
    arc.endAngle = endAngle;
    arc.clockwise = clockwise;
    elements_.push_back(arc);
}

void Path::addRect(const Rect& rect) {
    // For origin (10, 20) and size 30×40, the elements are a move to (10, 20), lines to (40, 20),
    // (40, 60) and (10, 60), then a close.
    moveTo(rect.origin);
    addLineTo({rect.origin.x + rect.size.width, rect.origin.y});
    addLineTo({rect.origin.x + rect.size.width, rect.origin.y + rect.size.height});
    addLineTo({rect.origin.x, rect.origin.y + rect.size.height});
    closeSubpath();
}

void Path::closeSubpath() {
    elements_.push_back(PathElement{PathElement::Kind::closeSubpath, {}});
}

void Path::addPath(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
}

std::vector<Point> Path::points() const {
    std::vector<Point> result;
    for (const auto& element : elements_) {
        result.insert(result.end(), element.points.begin(), element.points.end());
    }
    return result;
}

} // namespace platform
