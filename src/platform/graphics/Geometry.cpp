/*
 * Implements rectangle arithmetic and affine transform composition for the drawing plane.
 * Rectangles keep negative sizes, and the min/max accessors normalise them; intersection, and
 * united when neither rectangle is empty, build on those accessors and return non-negative sizes.
 * Transforms compose in row-vector order, and translatedBy, scaledBy and rotatedBy put the new map
 * before this one.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Origin x 10 with width -4 spans 6 to 10, so minX is 6 and maxX is 10.
double Rect::minX() const {
    return std::min(origin.x, origin.x + size.width);
}
double Rect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
double Rect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
double Rect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}

bool Rect::contains(Point p) const {
    // With normalised bounds, negative sizes work; an empty rectangle contains no point, because
    // its min and max coincide.
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

Rect Rect::insetBy(double dx, double dy) const {
    // Rect (0,0,10,10) inset by 2 and 3 gives (2,3,6,4); insets past the middle leave a negative
    // size.
    return Rect{origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
}

Rect Rect::inset(const EdgeInsets& insets) const {
    return Rect{origin.x + insets.left, origin.y + insets.top, size.width - insets.left - insets.right,
                size.height - insets.top - insets.bottom};
}

Rect Rect::offsetBy(double dx, double dy) const {
    return Rect{origin.x + dx, origin.y + dy, size.width, size.height};
}

Rect Rect::united(const Rect& other) const {
    // isEmpty looks only at zero width or height, so an empty side is returned unchanged, whatever
    // its origin.
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return other;
    }
    const double x0 = std::min(minX(), other.minX());
    const double y0 = std::min(minY(), other.minY());
    const double x1 = std::max(maxX(), other.maxX());
    const double y1 = std::max(maxY(), other.maxY());
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::intersection(const Rect& other) const {
    const double x0 = std::max(minX(), other.minX());
    const double y0 = std::max(minY(), other.minY());
    const double x1 = std::min(maxX(), other.maxX());
    const double y1 = std::min(maxY(), other.maxY());
    // Rectangles that only touch share no area: (0,0,5,5) and (5,0,5,5) give x0 = x1 = 5 and so
    // the empty Rect{}.
    if (x1 <= x0 || y1 <= y0) {
        return Rect{};
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::translation(double tx, double ty) {
    return AffineTransform{1, 0, 0, 1, tx, ty};
}

AffineTransform AffineTransform::scale(double sx, double sy) {
    return AffineTransform{sx, 0, 0, sy, 0, 0};
}

AffineTransform AffineTransform::rotation(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // An angle of π/2 gives a=0, b=1, c=-1, d=0, which maps (1,0) to (0,1), downward on screen.
    return AffineTransform{c, s, -s, c, 0, 0};
}

// translation(5,0) concatenating scale(2,2) gives a=2 and tx=10, mapping (1,0) first to (6,0) and
// then to (12,0).
AffineTransform AffineTransform::concatenating(const AffineTransform& m) const {
    // Row-vector convention: p' = p · this · m.
    return AffineTransform{a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                           c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

AffineTransform AffineTransform::translatedBy(double x, double y) const {
    // The translation acts first: scale(2,2).translatedBy(5,0) maps (1,0) to (12,0).
    return translation(x, y).concatenating(*this);
}

AffineTransform AffineTransform::scaledBy(double sx, double sy) const {
    return scale(sx, sy).concatenating(*this);
}

AffineTransform AffineTransform::rotatedBy(double angle) const {
    return rotation(angle).concatenating(*this);
}

std::optional<AffineTransform> AffineTransform::inverted() const {
    const double det = a * d - b * c;
    // A zero or non-finite determinant, as in scale(0,1), has no inverse.
    if (det == 0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    // The 2×2 part is inverted directly, and the translation becomes minus the old one mapped
    // through it: translation(3,4) inverts to translation(-3,-4).
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return AffineTransform{ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

Point AffineTransform::apply(Point p) const {
    return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Size AffineTransform::applyToSize(Size s) const {
    // Leaving out tx and ty means sizes are only scaled, rotated or sheared, never moved.
    return Size{a * s.width + c * s.height, b * s.width + d * s.height};
}

} // namespace platform
