/*
 * Checks how a progress bar turns a percentage, a midpoint and a change rate into the visible part
 * of its picture, and how that part reaches the renderer. The fixture registers one 200 × 40
 * picture, so expected rectangles can be worked out by hand. Drawing tests install a recorder
 * first, then add bars and call render. Action tests step the clock with tick, where 60 ticks make
 * one second, and read the percentage between steps.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/ProgressTimer.h"
#include "core/TextureCache.h"
#include "render/NullRenderer.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {

struct SpriteCall {
    const Texture* texture;
    AffineTransform world;
    Rect part;
    Color4B tint;
};

// Calls are appended, not overwritten, so the length of the list is the number of sprites drawn
// since the recorder was installed.
class SpriteRecorder : public NullRenderer {
  public:
    void drawSprite(const Texture& texture, const AffineTransform& world, const Rect& part,
                    Color4B tint) override {
        calls.push_back({&texture, world, part, tint});
    }
    std::vector<SpriteCall> calls;
};

class ProgressTimerTest : public EngineTest {
  protected:
    // The base SetUp comes first, since the catalog is handed to the director it prepares. Names
    // other than the one added here count as missing, which the missing picture test relies on.
    void SetUp() override {
        EngineTest::SetUp();
        auto catalog = std::make_unique<AssetCatalog>();
        catalog->add("test-progress-bar.png", {200, 40});
        director().setAssetCatalog(std::move(catalog));
    }

    ProgressTimer* addBar(Vec2 midpoint, Vec2 rate, float percent) {
        ProgressTimer* bar = add(ProgressTimer::create("test-progress-bar.png"));
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        bar->setPercentage(percent);
        return bar;
    }

    // The director takes ownership of the recorder. The returned pointer is borrowed and lasts
    // only as long as the director keeps this renderer.
    SpriteRecorder* installRecorder() {
        auto r = std::make_unique<SpriteRecorder>();
        SpriteRecorder* raw = r.get();
        director().setRenderer(std::move(r));
        return raw;
    }
};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

}  // namespace

TEST_F(ProgressTimerTest, TakesThePictureSizeAndStartsEmpty) {
    ProgressTimer* bar = add(ProgressTimer::create("test-progress-bar.png"));
    EXPECT_EQ(bar->contentSize(), (Size{200, 40}));
    ASSERT_NE(bar->texture(), nullptr);
    EXPECT_EQ(bar->texture()->name, "test-progress-bar.png");
    EXPECT_EQ(bar->type(), ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(ProgressTimerTest, VisibleRectFollowsMidpointRateAndPercentage) {
    // On each axis the shown share is 1 - rate + rate × percent / 100, and the midpoint divides
    // the hidden rest between the two sides. With midpoint 1, rate 1 and 25 %, the width is 50 and
    // the left edge 1 × (200 - 50) = 150. With midpoint 0.5 and 50 %, the width is 100 and the
    // left edge 0.5 × 100 = 50. A rate of 0 shows the whole axis whatever the percentage.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        float expectedPercent;
        Rect expected;  // the picture is 200 × 40
    } cases[] = {
        // grows from the left
        {{0, 0}, {1, 0}, 0, 0, {0, 0, 0, 40}},
        {{0, 0}, {1, 0}, 50, 50, {0, 0, 100, 40}},
        {{0, 0.5f}, {1, 0}, 100, 100, {0, 0, 200, 40}},
        // grows from the right
        {{1, 0}, {1, 0}, 25, 25, {150, 0, 50, 40}},
        {{1, 0}, {1, 0}, 100, 100, {0, 0, 200, 40}},
        // grows from the bottom, and from the top down
        {{0, 0}, {0, 1}, 50, 50, {0, 0, 200, 20}},
        {{1, 0}, {0, 1}, 75, 75, {0, 0, 200, 30}},
        {{0, 1}, {0, 1}, 25, 25, {0, 30, 200, 10}},
        // from the middle out, on both axes
        {{0.5f, 0.5f}, {1, 1}, 50, 50, {50, 10, 100, 20}},
        {{0.5f, 0.5f}, {1, 1}, 0, 0, {100, 20, 0, 0}},
        // a half rate keeps half the picture always shown
        {{0, 0}, {0.5f, 0}, 0, 0, {0, 0, 100, 40}},
        // out of range percentages are clamped
        {{0, 0}, {1, 0}, -5, 0, {0, 0, 0, 40}},
        {{0, 0}, {1, 0}, 150, 100, {0, 0, 200, 40}},
        {{1, 1}, {1, 1}, 150, 100, {0, 0, 200, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "midpoint (" << c.midpoint.x << ", " << c.midpoint.y << ") rate ("
                     << c.rate.x << ", " << c.rate.y << ") " << c.percent << " %");
        ProgressTimer* bar = addBar(c.midpoint, c.rate, c.percent);
        EXPECT_EQ(bar->percentage(), c.expectedPercent);
        expectRect(bar->visibleRect(), c.expected);
    }
}

TEST_F(ProgressTimerTest, MidpointAndRateAreKeptInUnitRange) {
    ProgressTimer* bar = addBar({-1, 2}, {3, -0.5f}, 50);
    EXPECT_EQ(bar->midpoint(), (Vec2{0, 1}));
    EXPECT_EQ(bar->barChangeRate(), (Vec2{1, 0}));
    // The clamped rate is 1 across and 0 upwards, so half the width shows at full height. The
    // midpoint's y of 1 has no effect because no height is hidden.
    expectRect(bar->visibleRect(), {0, 0, 100, 40});
}

TEST_F(ProgressTimerTest, NotANumberPercentageCountsAsEmpty) {
    ProgressTimer* bar = addBar({0, 0}, {1, 0}, 60);
    // NaN compares false with everything, so a plain range check can let it through. Starting from
    // 60 shows that the value is really reset to 0 and not just left alone.
    bar->setPercentage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(ProgressTimerTest, DrawPassesTheVisiblePartWithTheWorldTransformAndTint) {
    SpriteRecorder* recorder = installRecorder();
    ProgressTimer* bar = addBar({1, 0}, {1, 0}, 25);
    bar->setPosition(300, 200);
    bar->setColor({10, 20, 30});
    bar->setOpacity(128);
    director().render();
    ASSERT_EQ(recorder->calls.size(), 1u);
    const SpriteCall& call = recorder->calls[0];
    EXPECT_EQ(call.texture, bar->texture());
    expectRect(call.part, {150, 0, 50, 40});
    EXPECT_EQ(call.world, bar->nodeToWorldTransform());
    EXPECT_EQ(call.tint, (Color4B{10, 20, 30, 128}));
}

TEST_F(ProgressTimerTest, EmptyBarAndMissingPictureDrawNothing) {
    SpriteRecorder* recorder = installRecorder();
    // Two separate reasons to draw nothing: this bar has a picture but zero visible width, while
    // the next is at 100 % of a picture with no size.
    addBar({0, 0}, {1, 0}, 0);
    ProgressTimer* missing = add(ProgressTimer::create("no-such-picture.png"));
    missing->setPercentage(100);
    EXPECT_EQ(missing->contentSize(), (Size{0, 0}));
    expectRect(missing->visibleRect(), {0, 0, 0, 0});
    director().render();
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(director().textureCache().missingCount(), 1u);
}

TEST_F(ProgressTimerTest, ProgressToReachesHalfWayAtHalfTimeAndTheTargetAtTheEnd) {
    ProgressTimer* bar = addBar({0, 0}, {1, 0}, 20);
    bar->runAction(act::progressTo(1.0f, 80));
    // Half of the one second action: 20 + (80 - 20) × 0.5 = 50.
    tick(30);
    EXPECT_NEAR(bar->percentage(), 50, 0.01);
    // After 59 of 60 ticks the value is about 79. The last tick must land on 80 exactly, hence the
    // exact comparison below, and the finished action must be gone.
    tick(29);
    EXPECT_LT(bar->percentage(), 80);
    tick(1);
    EXPECT_EQ(bar->percentage(), 80);
    EXPECT_EQ(bar->numberOfRunningActions(), 0);
}

TEST_F(ProgressTimerTest, ProgressFromToIgnoresTheStartingPercentage) {
    ProgressTimer* bar = addBar({0, 0}, {1, 0}, 90);
    bar->runAction(act::progressFromTo(1.0f, 100, 0));
    tick(1);
    // One tick from 100 gives about 98.3. Starting from the bar's own 90 would give less than 90.
    EXPECT_GT(bar->percentage(), 98);
    tick(29);
    EXPECT_NEAR(bar->percentage(), 50, 0.01);
    tick(30);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionsInASequenceAndOnOtherNodes) {
    ProgressTimer* bar = addBar({0, 0}, {1, 0}, 0);
    bar->runAction(act::seq(act::delay(0.5f), act::progressTo(2.0f, 100)));
    tick(30);
    EXPECT_NEAR(bar->percentage(), 0, 0.01);  // the delay's last tick may spill a hair over
    tick(60);
    EXPECT_NEAR(bar->percentage(), 50, 0.01);
    tick(60);
    EXPECT_EQ(bar->percentage(), 100);

    // A plain node has no percentage to change, but the action must still run out and be removed.
    // Its 0.5 s take 30 ticks, and the 31st leaves room for rounding.
    Node* plain = add(std::make_unique<Node>());
    plain->runAction(act::progressTo(0.5f, 100));
    tick(31);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);
}
