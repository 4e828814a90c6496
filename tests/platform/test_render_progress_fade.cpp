// Progress bars clipped to their percentage, and the fade transition's black.
#include <ostream>

#include "GlesFixture.h"
#include "core/ProgressTimer.h"
#include "core/Sprite.h"

namespace eng::testing {
namespace {

// Draws progress bars and scene fades through the renderer and reads single pixels back to compare
// them with expected colours. Nodes are put in place first, then render() captures a frame and
// at() samples it, so a changed property needs another render() before it can be checked. The fade
// tests also advance the Director with tick(), because replaceScene() with a duration only starts
// the transition.
constexpr const char* kTooth = "demo_tooth.png";            // 120 × 140 placeholder
constexpr const char* kBackground = "Level-screen_BG.png";  // the whole design space
constexpr Vec2 kCentre{384, 512};
const Rgba kBlack{0, 0, 0, 255};

struct BarCase {
    // The midpoint is the fraction of the bar it grows from; rate says which axis follows the
    // percentage, so {1, 0} changes the width and keeps the full height.
    const char* name;
    Vec2 midpoint, rate;
    Vec2 shown, hidden;  // offsets from the bar's centre
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderProgressBar : public GlesTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(RenderProgressBar, HalfwayShowsOnlyTheHalfItGrowsFrom) {
    const BarCase& c = GetParam();
    ProgressTimer* bar = add(ProgressTimer::create(kTooth));
    bar->setPosition(kCentre);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    // Half of the 120-wide tooth is 60: from the left edge it covers offsets -60 to 0, so -40
    // shows and 40 is black; from the middle it covers -30 to 30, so 20 shows and 45 is black.
    bar->setPercentage(50);
    render();
    EXPECT_TRUE(near(at(kCentre.x + c.shown.x, kCentre.y + c.shown.y), fillOf(kTooth)));
    EXPECT_TRUE(near(at(kCentre.x + c.hidden.x, kCentre.y + c.hidden.y), kBlack));
}

// The tooth is 60 either side of its centre and 70 above and below.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderProgressBar,
    ::testing::Values(BarCase{"leftToRight", {0, 0.5f}, {1, 0}, {-40, 50}, {40, 50}},
                      BarCase{"rightToLeft", {1, 0.5f}, {1, 0}, {40, 50}, {-40, 50}},
                      BarCase{"bottomToTop", {0.5f, 0}, {0, 1}, {40, -50}, {40, 50}},
                      BarCase{"topToBottom", {0.5f, 1}, {0, 1}, {40, 50}, {40, -50}},
                      BarCase{"fromTheMiddleOut", {0.5f, 0.5f}, {1, 0}, {20, 50}, {45, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlesTest, RotatedBarIsClippedInItsOwnSpace) {
    ProgressTimer* bar = add(ProgressTimer::create(kTooth));
    bar->setPosition(kCentre);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setRotation(90);  // its left half now points up
    render();
    // The clockwise quarter turn takes a local offset (x, y) to (y, -x), so the filled (-40, 50)
    // lands on (50, 40) and the empty (40, 50) on (50, -40).
    EXPECT_TRUE(near(at(kCentre.x + 50, kCentre.y + 40), fillOf(kTooth)));
    EXPECT_TRUE(near(at(kCentre.x + 50, kCentre.y - 40), kBlack));
}

TEST_F(GlesTest, EmptyAndFullBars) {
    ProgressTimer* bar = add(ProgressTimer::create(kTooth));
    bar->setPosition(kCentre);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    render();
    EXPECT_TRUE(near(at(kCentre.x - 40, kCentre.y + 50), kBlack));
    bar->setPercentage(100);
    render();
    EXPECT_TRUE(near(at(kCentre.x + 40, kCentre.y + 50), fillOf(kTooth)));
}

struct FadeCase {
    const char* name;
    int ticks;       // of a one-second fade
    bool outScene;   // which scene shows under the black
    // Black peaks halfway: at 60 ticks a second, 15 ticks give 15 / 30 × 255, about 128, and 45
    // ticks are equally far down the other side.
    int blackAlpha;  // 0 … 255
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderFade : public GlesTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(RenderFade, BlackCoversTheSceneByTheFadesProgress) {
    const FadeCase& c = GetParam();
    add(Sprite::create(kBackground))->setPosition(kCentre);
    auto next = std::make_unique<Scene>("Next");
    Sprite* in = next->add(Sprite::create(kBackground));
    in->setPosition(kCentre);
    const Color3B tint{255, 80, 80};
    // Both scenes show the same picture, so only this tint tells the incoming one from the
    // outgoing.
    in->setColor(tint);
    Director::instance().replaceScene(std::move(next), 1.0f);
    tick(c.ticks);
    ASSERT_TRUE(Director::instance().inTransition());
    render();
    // A picture under black of alpha 128 looks like the picture at opacity 127 over black. Midway
    // this is 0, so the expected colour no longer depends on the scene.
    const int opacity = 255 - c.blackAlpha;
    const Rgba under = c.outScene ? fillOf(kBackground, {255, 255, 255}, opacity)
                                  : fillOf(kBackground, tint, opacity);
    EXPECT_TRUE(near(at(100, 100), under));
    EXPECT_TRUE(near(at(700, 950), under));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderFade,
                         ::testing::Values(FadeCase{"quarterWayOut", 15, true, 128},
                                           FadeCase{"midwayAllBlack", 30, false, 255},
                                           FadeCase{"threeQuartersIn", 45, false, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlesTest, AfterTheFadeTheNewSceneShowsClear) {
    auto next = std::make_unique<Scene>("Next");
    next->add(Sprite::create(kBackground))->setPosition(kCentre);
    Director::instance().replaceScene(std::move(next), 1.0f);
    // One tick more than the 60 of a one-second fade, so rounding in the summed time cannot leave
    // it unfinished.
    tick(61);
    ASSERT_FALSE(Director::instance().inTransition());
    render();
    EXPECT_TRUE(near(at(100, 100), fillOf(kBackground)));
}

}  // namespace
}  // namespace eng::testing
