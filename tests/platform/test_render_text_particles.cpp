// Labels, particles and the batching of a screen of placeholders.
#include <ostream>

#include "GlesFixture.h"
#include "core/Label.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "core/Sprite.h"

namespace eng::testing {
namespace {

// Checks labels by counting bright pixels in boxes, particles by their blending and spread, and a
// mixed screen by the renderer's own counters. Glyph and particle shapes are not compared exactly:
// the tests ask for enough lit pixels where something should be and none, or an untouched
// background, where it should not. Most go through the scene with add() and render(), but the
// blend test drives the renderer directly and fills `pixels` itself, which is what at() reads.
constexpr Vec2 kCentre{384, 512};

class RenderText : public GlesTest {
  protected:
    // The pixels in `box` bright enough to be ink on black.
    int ink(Rect box, Rgba* brightest = nullptr) const {
        int count = 0;
        // Below any possible sum, so the first pixel sets `brightest` even when it is black; on a
        // tie the earlier pixel stays.
        int best = -1;
        for (float y = box.minY(); y < box.maxY(); y += 1) {
            for (float x = box.minX(); x < box.maxX(); x += 1) {
                const Rgba p = at(x, y);
                if (p.r + p.g + p.b > 120) ++count;
                if (brightest && p.r + p.g + p.b > best) {
                    best = p.r + p.g + p.b;
                    *brightest = p;
                }
            }
        }
        return count;
    }
};

TEST_F(RenderText, LabelInksItsColourAroundItsPositionOnly) {
    Label* l = add(Label::create("fonts/arial.ttf", 40, "Level 1", {255, 200, 0}));
    l->setPosition(kCentre);
    render();
    Rgba brightest;
    EXPECT_GT(ink({kCentre.x - 100, kCentre.y - 30, 200, 60}, &brightest), 150);
    EXPECT_TRUE(near(brightest, {255, 200, 0, 255}, 12));
    // This box and the next cover the full width below y 300 and from 700 to the top at 1024, well
    // clear of the label at 512.
    EXPECT_EQ(ink({0, 0, 768, 300}), 0);
    EXPECT_EQ(ink({0, 700, 768, 324}), 0);
}

TEST_F(RenderText, LeftAndRightAlignmentPutTheTextAtTheBoxEdges) {
    Label* left = add(Label::create("", 30, "Hi", {255, 255, 255}, TextAlign::Left));
    left->setDimensions({400, 50});
    left->setPosition(384, 700);
    Label* right = add(Label::create("", 30, "Hi", {255, 255, 255}, TextAlign::Right));
    right->setDimensions({400, 50});
    right->setPosition(384, 300);
    render();
    // Each box spans 184 … 584; the word is far narrower than half of it.
    EXPECT_GT(ink({184, 675, 100, 50}), 20);
    EXPECT_EQ(ink({484, 675, 100, 50}), 0);
    EXPECT_GT(ink({484, 275, 100, 50}), 20);
    EXPECT_EQ(ink({184, 275, 100, 50}), 0);
}

TEST_F(RenderText, UnknownFontFallsBackAndTransparentTextDrawsNothing) {
    Label* l = add(Label::create("fonts/no-such-font.ttf", 40, "Hello", {255, 255, 255}));
    l->setPosition(kCentre);
    render();
    // The same box must hold ink now, or the zero count at opacity 0 would prove nothing.
    EXPECT_GT(ink({kCentre.x - 100, kCentre.y - 30, 200, 60}), 100);
    l->setOpacity(0);
    render();
    EXPECT_EQ(ink({kCentre.x - 100, kCentre.y - 30, 200, 60}), 0);
}

struct BlendCase {
    const char* name;
    BlendMode blend;
    bool greenKept;  // the grey under the particle keeps its green
};

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderParticleBlend : public GlesTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RenderParticleBlend, AdditiveAddsLightAndAlphaCoversWhatIsUnder) {
    const BlendCase& c = GetParam();
    renderer->setEnabled(true);
    // Drawing has to happen between beginFrame() and endFrame(), and the read-back comes after
    // both so that at() sees the finished frame.
    renderer->beginFrame({kWidth, kHeight});
    renderer->drawRect({0, 0, kWidth, kHeight}, {100, 100, 100, 255});
    // A dot 64 across has radius 32. The offset (30, 30) lies inside its square but about 42 from
    // the centre, so it tells a round dot from a square one.
    const ParticleQuad q{kCentre, 64, 0, {255, 0, 0, 255}};
    renderer->drawParticles(nullptr, &q, 1, c.blend);
    renderer->endFrame();
    pixels = renderer->readPixels();
    const Rgba p = at(kCentre.x, kCentre.y);
    EXPECT_GT(p.r, 200);
    // Additive red leaves green at 100 + 0, while opaque alpha red replaces the grey and takes
    // green close to 0. Red alone cannot tell them apart, as it ends above 200 both ways.
    if (c.greenKept)
        EXPECT_NEAR(p.g, 100, 3);
    else
        EXPECT_LT(p.g, 30);
    // The dot is round: its corner leaves the grey alone.
    EXPECT_TRUE(near(at(kCentre.x + 30, kCentre.y + 30), {100, 100, 100, 255}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderParticleBlend,
                         ::testing::Values(BlendCase{"additive", BlendMode::Additive, true},
                                           BlendCase{"alpha", BlendMode::Alpha, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlesTest, ParticleSystemFromItsPlistLightsPixelsNearTheEmitter) {
    // Seeded before the system is created, so the random draws, and with them the pixel count,
    // repeat from run to run.
    Director::instance().random().seed(7);
    ParticleSystem* p = add(ParticleSystem::create("sparkle_radial.plist"));
    p->setPosition(kCentre);
    tick(20);
    ASSERT_GT(p->particleCount(), 0u);
    render();
    int lit = 0;
    // Every second pixel each way gives 200 × 200 samples, and more than 10 must be lit.
    for (float y = kCentre.y - 200; y < kCentre.y + 200; y += 2)
        for (float x = kCentre.x - 200; x < kCentre.x + 200; x += 2) {
            const Rgba px = at(x, y);
            if (px.r + px.g + px.b > 30) ++lit;
        }
    EXPECT_GT(lit, 10);
}

TEST_F(GlesTest, AScreenOfPlaceholdersLabelsAndParticlesTakesAHandfulOfDrawCalls) {
    const char* pictures[] = {"Level-screen_BG.png", "den_Levels.png", "den_Play_Games.png",
                              "den_MORE_GAMES.png",  "den_Next.png",   "demo_tooth.png",
                              "demo_brush.png",      "More.png",       "level_btn.png"};
    float x = 60;
    for (const char* name : pictures) {
        add(Sprite::create(name))->setPosition(x, 500);
        // Nine pictures run from x 60 to 60 + 8 × 80 = 700, inside the 768-wide screen.
        x += 80;
    }
    add(Label::create("", 30, "Well done!", {255, 255, 255}))->setPosition(384, 900);
    add(ParticleSystem::create("star_burst.plist"))->setPosition(384, 300);
    tick(5);
    render();
    // Nine pictures, a label and particles drawn one by one would need at least 11 calls, so
    // staying within 4 means that they share batches.
    EXPECT_LE(renderer->stats().drawCalls, 4);
    // The lower bound of 45 quads keeps the limit above from being met by a screen that draws
    // almost nothing.
    EXPECT_GE(renderer->stats().quads, 9 * 5);
}

}  // namespace
}  // namespace eng::testing
