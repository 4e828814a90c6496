// Sprites through the GLES2 renderer: where their pixels land under rotation
// and per-axis scale, how opacity and tint colour them, which one is on top.
#include <gmock/gmock.h>

#include <ostream>

#include "GlesFixture.h"
#include "core/Sprite.h"

namespace eng::testing {
namespace {

// Places placeholder sprites on a black screen, renders a frame and samples chosen pixels to check
// the footprint, colour and stacking of what was drawn. Sample points mostly sit 50 or more from
// the centre, because a placeholder's name is inked across its middle and would not match the flat
// colour from fillOf(). add() takes ownership and returns a plain pointer, which the tests keep
// using to change a node between frames.
constexpr const char* kBrush = "demo_brush.png";  // 60 × 220 placeholder
constexpr const char* kTooth = "demo_tooth.png";  // 120 × 140 placeholder
constexpr Vec2 kCentre{384, 512};

using RenderSprite = GlesTest;

struct TransformCase {
    const char* name;
    // In degrees, positive clockwise: at 45 the top of the brush leans right, so (56, 56), about
    // 79 along its 110 half-length, is covered, while (-56, 56) is 79 off its axis and far beyond
    // the 30 half-width.
    float rotation;
    float scaleX, scaleY;
    Vec2 inside;   // offset from the sprite's centre that it must cover
    Vec2 outside;  // offset it must leave black
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then show the case's name instead of its raw bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderSpriteTransform : public GlesTest,
                              public ::testing::WithParamInterface<TransformCase> {};

TEST_P(RenderSpriteTransform, CoversItsTransformedFootprintOnly) {
    const TransformCase& c = GetParam();
    Sprite* s = add(Sprite::create(kBrush));
    s->setPosition(kCentre);
    s->setRotation(c.rotation);
    // Scale applies along the sprite's own axes, before the turn, whatever the order of the
    // setters. With scale (1, 2) and 90 degrees the brush reaches 220 sideways and 30 up, so (200,
    // 0) is covered and (0, 50) is black; turning first would give 110 and 60 and fail both
    // checks.
    s->setScale(c.scaleX, c.scaleY);
    render();
    EXPECT_TRUE(near(at(kCentre.x + c.inside.x, kCentre.y + c.inside.y), fillOf(kBrush)));
    EXPECT_TRUE(near(at(kCentre.x + c.outside.x, kCentre.y + c.outside.y), {0, 0, 0, 255}));
}

// The brush is tall: 30 either side of its centre, 110 above and below.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSpriteTransform,
    ::testing::Values(TransformCase{"upright", 0, 1, 1, {0, 80}, {80, 0}},
                      TransformCase{"quarterTurnLiesFlat", 90, 1, 1, {80, 0}, {0, 80}},
                      TransformCase{"eighthTurnLeansRight", 45, 1, 1, {56, 56}, {-56, 56}},
                      TransformCase{"eighthTurnBack", -45, 1, 1, {-56, 56}, {56, 56}},
                      TransformCase{"wideAndShort", 0, 2, 0.5f, {50, 40}, {0, 70}},
                      TransformCase{"narrowAndTall", 0, 0.5f, 2, {0, 200}, {20, 0}},
                      TransformCase{"stretchedThenTurned", 90, 1, 2, {200, 0}, {0, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaintCase {
    const char* name;
    uint8_t opacity;
    Color3B tint;
};

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderSpritePaint : public GlesTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(RenderSpritePaint, FillIsTintedAndBlendedOverBlack) {
    const PaintCase& c = GetParam();
    Sprite* s = add(Sprite::create(kTooth));
    s->setPosition(kCentre);
    s->setOpacity(c.opacity);
    s->setColor(c.tint);
    render();
    // Opacity blends the fill with the black behind it, so 128 leaves about half of each channel
    // and 0 leaves black; a white tint changes nothing.
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), fillOf(kTooth, c.tint, c.opacity)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderSpritePaint,
                         ::testing::Values(PaintCase{"opaque", 255, {255, 255, 255}},
                                           PaintCase{"half", 128, {255, 255, 255}},
                                           PaintCase{"quarter", 64, {255, 255, 255}},
                                           PaintCase{"clear", 0, {255, 255, 255}},
                                           PaintCase{"redOnly", 255, {255, 0, 0}},
                                           PaintCase{"halfBlue", 128, {0, 0, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSprite, ParentOpacityCarriesToChildren) {
    auto parent = std::make_unique<Node>();
    // A plain Node draws nothing itself, so the halved colour checked below can only come from the
    // sprite, whose own opacity is left alone.
    parent->setOpacity(128);
    Node* p = add(std::move(parent));
    Sprite* s = p->add(Sprite::create(kTooth));
    s->setPosition(kCentre);
    render();
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), fillOf(kTooth, {255, 255, 255}, 128)));
}

struct ZCase {
    const char* name;
    int toothZ, brushZ;
    // Order decides only when z is equal. In toothAbove the brush is added last, yet 2 over 1
    // keeps the tooth on top; with both at 0 the later child wins.
    bool brushFirst;  // added before the tooth
    const char* onTop;
};

void PrintTo(const ZCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderSpriteZ : public GlesTest, public ::testing::WithParamInterface<ZCase> {};

TEST_P(RenderSpriteZ, HigherZDrawsOverLowerAndTiesGoToTheLaterChild) {
    const ZCase& c = GetParam();
    auto brush = Sprite::create(kBrush);
    auto tooth = Sprite::create(kTooth);
    // Positions are set before the moves below, which leave these pointers null.
    brush->setPosition(kCentre);
    tooth->setPosition(kCentre);
    if (c.brushFirst) {
        add(std::move(brush), c.brushZ);
        add(std::move(tooth), c.toothZ);
    } else {
        add(std::move(tooth), c.toothZ);
        add(std::move(brush), c.brushZ);
    }
    render();
    // Inside both: 50 above the centre (the names sit across the middle).
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), fillOf(c.onTop)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderSpriteZ,
                         ::testing::Values(ZCase{"toothAbove", 2, 1, false, kTooth},
                                           ZCase{"toothAboveAddedFirst", 2, 1, true, kTooth},
                                           ZCase{"brushAbove", -1, 0, false, kBrush},
                                           ZCase{"tieLaterBrush", 0, 0, false, kBrush},
                                           ZCase{"tieLaterTooth", 0, 0, true, kTooth}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSprite, ZOrderChangedAfterAddingIsHonoured) {
    Sprite* tooth = add(Sprite::create(kTooth), 5);
    Sprite* brush = add(Sprite::create(kBrush), 0);
    tooth->setPosition(kCentre);
    brush->setPosition(kCentre);
    // The tooth starts on top with 5 over 0, so the check fails if the order is fixed when
    // children are added.
    brush->setLocalZOrder(9);
    render();
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), fillOf(kBrush)));
}

TEST_F(RenderSprite, HiddenSpriteAndItsChildrenDrawNothing) {
    Sprite* tooth = add(Sprite::create(kTooth));
    tooth->setPosition(kCentre);
    Sprite* child = tooth->add(Sprite::create(kBrush));
    // Child positions count from the parent's bottom-left corner, so (60, 70) is the middle of the
    // 120 × 140 tooth.
    child->setPosition(60, 70);  // over the tooth's middle
    Sprite* brush = add(Sprite::create(kBrush), 1);
    brush->setPosition(kCentre.x + 200, kCentre.y);
    brush->setVisible(false);
    render();
    // Shows that the child really draws here first; without this, the black found after hiding its
    // parent would prove nothing.
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), fillOf(kBrush)));
    tooth->setVisible(false);
    render();
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y + 50), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(kCentre.x + 200, kCentre.y + 50), {0, 0, 0, 255}));
}

TEST_F(RenderSprite, PlaceholderShowsADarkerBorderAndItsNameInDarkInk) {
    Sprite* s = add(Sprite::create(kTooth));
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 100);
    render();
    const Rgba fill = fillOf(kTooth);
    const Rgba edge = at(100.5f, 150);
    // The tooth's left edge is at x 100, so 100.5 samples its outermost column of pixels. The
    // margin of 60 is summed over the three channels.
    EXPECT_LT(edge.r + edge.g + edge.b, fill.r + fill.g + fill.b - 60);
    // Some pixel across the middle row is the name's ink.
    int darkest = 3 * 255;
    // Row 170 is the middle of a tooth spanning 100 to 240. Starting at 110 and stopping before
    // 210 keeps 10 clear of the side borders, whose darker pixels could pass for ink.
    for (float x = 110; x < 210; x += 1) {
        const Rgba p = at(x, 170);
        darkest = std::min(darkest, p.r + p.g + p.b);
    }
    EXPECT_LT(darkest, (fill.r + fill.g + fill.b) / 2);
}

}  // namespace
}  // namespace eng::testing
