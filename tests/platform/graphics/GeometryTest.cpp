/*
 * Checks the value types in platform geometry. Rect edges are half-open, with the right and bottom
 * edges outside the rect. Insets, union and intersection are covered, along with AffineTransform's
 * order of concatenation, its rotation direction and its inverse.
 */
#include "platform/graphics/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::AffineTransform;
using platform::EdgeInsets;
using platform::Point;
using platform::Rect;

// Rect is given as x, y, width, height, so maxX is 10 + 30 and maxY is 20 + 40.
TEST(Rect, EdgesContainmentAndInsets) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.minX(), 10);
    EXPECT_EQ(r.maxX(), 40);
    EXPECT_EQ(r.maxY(), 60);
    EXPECT_EQ(r.center(), (Point{25, 40}));
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_FALSE(r.contains({40, 20})); // right edge belongs to the neighbour
    EXPECT_FALSE(r.contains({39, 60}));
    // insetBy(5, 5) takes 5 from each side: width 30 − 10 = 20 and height 40 − 10 = 30.
    EXPECT_EQ(r.insetBy(5, 5), (Rect{15, 25, 20, 30}));
    // The expected rect shows the inset order top, left, bottom, right: x 10 + 2, y 20 + 1, width
    // 30 − 2 − 4, height 40 − 1 − 3.
    EXPECT_EQ(r.inset(EdgeInsets{1, 2, 3, 4}), (Rect{12, 21, 24, 36}));
}

TEST(Rect, UnionAndIntersection) {
    const Rect a{0, 0, 10, 10};
    const Rect b{5, 5, 10, 10};
    EXPECT_EQ(a.united(b), (Rect{0, 0, 15, 15}));
    EXPECT_EQ(a.intersection(b), (Rect{5, 5, 5, 5}));
    EXPECT_TRUE(a.intersection(Rect{20, 20, 1, 1}).isEmpty());
    // Uniting with a default-constructed rect leaves the other rect unchanged.
    EXPECT_EQ(a.united(Rect{}), a);
}

// translate.concatenating(scale) moves (1, 1) to (11, 1) and then scales it to (22, 3). The
// reverse order scales to (2, 3) and then moves it to (12, 3).
TEST(AffineTransform, ConcatenationAppliesTheReceiverFirst) {
    const auto translate = AffineTransform::translation(10, 0);
    const auto scale = AffineTransform::scale(2, 3);
    EXPECT_EQ(translate.concatenating(scale).apply({1, 1}), (Point{22, 3}));
    EXPECT_EQ(scale.concatenating(translate).apply({1, 1}), (Point{12, 3}));
    // The context style: the new map acts on user space before the old transform.
    EXPECT_EQ(scale.translatedBy(10, 0).apply({1, 1}), (Point{22, 3}));
}

// A positive quarter turn sends (1, 0) to (0, 1). Within 1e-15, since π/2 is not exact.
TEST(AffineTransform, RotationTurnsClockwiseOnAYDownScreen) {
    const Point p = AffineTransform::rotation(std::numbers::pi / 2).apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
}

// Scale 0 on one axis has no inverse. A pure translation inverts exactly, so it is compared with
// ==.
TEST(AffineTransform, InverseUndoesAndSingularHasNone) {
    const auto m = AffineTransform::translation(3, -4).rotatedBy(0.7).scaledBy(2, 0.5);
    const auto inverse = m.inverted();
    ASSERT_TRUE(inverse.has_value());
    const Point back = inverse->apply(m.apply({5, 6}));
    EXPECT_NEAR(back.x, 5, 1e-12);
    EXPECT_NEAR(back.y, 6, 1e-12);
    EXPECT_FALSE(AffineTransform::scale(0, 1).inverted().has_value());
    EXPECT_EQ(AffineTransform::translation(2, 4).inverted(), AffineTransform::translation(-2, -4));
}
