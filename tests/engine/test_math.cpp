/*
 * Checks the geometry and colour helpers against values worked out by hand. Rectangles are tested
 * for containment and overlap, affine transforms for composition, inversion and bounds, and
 * colours for conversion to bytes. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/Math.h"

using namespace eng;

TEST(Rect, ContainsCountsEdgesAsInside) {
    // It spans x 10..110 and y 20..70, so (110, 70) is the far corner and still inside.
    const Rect r{10, 20, 100, 50};
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {{{10, 20}, true},    {{110, 70}, true},    {{60, 45}, true},
                 {{9.9f, 45}, false}, {{60, 70.1f}, false}, {{111, 20}, false}};
    for (const auto& c : cases) EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, IntersectsNeedsOverlapNotJustATouchingEdge) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect o;
        bool hits;
    } cases[] = {{{5, 5, 10, 10}, true}, {{10, 0, 5, 5}, false},   {{-5, -5, 5, 5}, false},
                 {{2, 2, 1, 1}, true},   {{-1, -1, 20, 20}, true}, {{0, 11, 3, 3}, false}};
    // Overlap is symmetric, so each pair is asked both ways round.
    for (const auto& c : cases) {
        EXPECT_EQ(r.intersects(c.o), c.hits);
        EXPECT_EQ(c.o.intersects(r), c.hits);
    }
}

TEST(AffineTransform, ComposesRightToLeftAndInverts) {
    const auto t = AffineTransform::translation(100, 50) * AffineTransform::rotationDegrees(90) *
                   AffineTransform::scaling(2, 3);
    // Scale (1,1) -> (2,3); a clockwise quarter turn -> (3,-2); then move.
    const Vec2 p = t.apply(Vec2{1, 1});
    EXPECT_NEAR(p.x, 103, 1e-4);
    EXPECT_NEAR(p.y, 48, 1e-4);
    const Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

TEST(AffineTransform, OnlyATransformThatKeepsBothAxesIsInvertible) {
    EXPECT_TRUE(AffineTransform::identity().isInvertible());
    EXPECT_TRUE(
        (AffineTransform::rotationDegrees(30) * AffineTransform::scaling(0.01f, 3)).isInvertible());
    EXPECT_FALSE(AffineTransform::scaling(0, 1).isInvertible());
    EXPECT_FALSE(AffineTransform::scaling(2, 0).isInvertible());
    // Both columns along one line: the plane is squashed onto it.
    EXPECT_FALSE((AffineTransform{1, 2, 2, 4, 5, 6}).isInvertible());
}

TEST(AffineTransform, RectBoundsCoverTheRotatedCorners) {
    const Rect r = AffineTransform::rotationDegrees(45).apply(Rect{-1, -1, 2, 2});
    // The corners lie sqrt(2) from the origin; turned by 45 degrees they land on the axes, which
    // makes the bounds 2 * sqrt(2) wide.
    EXPECT_NEAR(r.size.width, 2 * 1.41421f, 1e-4);
    EXPECT_NEAR(r.midX(), 0, 1e-5);
}

TEST(Color, FloatToBytesRoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128; -1 and 2 are clamped to 0 and 255.
    EXPECT_EQ((Color4F{1, 0.5f, -1, 2}.toBytes()), (Color4B{255, 128, 0, 255}));
}
