// The icon ad's box in screen pixels on devices of different shapes.
#include <cmath>
#include <limits>

#include "AdsFixture.h"
#include "ads/IconAdRect.h"
#include "ads/Orvane.h"

namespace {

using adstest::AdsTest;

// x and y are the centre of the box in design units, y upwards; `expected` is in screen pixels,
// with the top measured downwards.
struct IconCase {
    const char* name;
    float screenW, screenH;
    float x, y, w, h;
    IconAdRect expected;
};

// The tablet row doubles everything: left is (100 - 25) × 2 = 150, and top is (1024 - 930) × 2 =
// 188.
const IconCase kIconCases[] = {
    // Stretched 1.40625 × 1.875: left edge at 399.375, top edge at 866.25.
    {"tall phone", 1080, 1920, 384, 512, 200, 100, {399, 866, 281, 187}},
    {"tall phone, hidden", 1080, 1920, 0, 0, 0, 0, {0, 1920, 0, 0}},
    {"design-sized", 768, 1024, 384, 512, 200, 100, {284, 462, 200, 100}},
    {"design-sized, hidden", 768, 1024, 0, 0, 0, 0, {0, 1024, 0, 0}},
    {"tablet 1536 x 2048", 1536, 2048, 100, 900, 50, 60, {150, 188, 100, 120}},
    {"whole screen", 1080, 1920, 384, 512, 768, 1024, {0, 0, 1080, 1920}},
    // Left of the screen: -1.40625 truncates towards zero, to -1.
    {"off the left edge", 1080, 1920, 0, 512, 2, 2, {-1, 958, 2, 3}},
    // Above the top: -0.9375 truncates to 0, not to -1.
    {"just above the top", 1080, 1920, 384, 1024.5f, 1, 0, {539, 0, 1, 0}},
};

TEST_F(AdsTest, IconAdGoesToTheScreenRectOfItsBox) {
    for (const IconCase& c : kIconCases) {
        SCOPED_TRACE(c.name);
        // The screen has to be set before the call, because the same box lands on other pixels on
        // each device.
        useScreen(c.screenW, c.screenH);
        host->clearCalls();
        Orvane::showIconAd(c.x, c.y, c.w, c.h);
        ASSERT_EQ(host->calls().size(), 1u);
        const IconAdRect& e = c.expected;
        EXPECT_EQ(host->calls()[0].args, (std::vector<HostArg>{e.left, e.top, e.width, e.height}));
    }
}

// An empty box at design point (0, 0) has its top edge 1024 units down, which is the full screen
// height on any device: 1280 on the 720 × 1280 one.
TEST_F(AdsTest, HidingTheIconAdAsksForAZeroBoxAtTheBottomLeft) {
    for (const auto& [w, h] : {std::pair{1080.0f, 1920.0f}, {720.0f, 1280.0f}, {768.0f, 1024.0f}}) {
        useScreen(w, h);
        host->clearCalls();
        Orvane::hideIconAd();
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0].method, "showIconAd");
        EXPECT_EQ(host->calls()[0].args, (std::vector<HostArg>{0, static_cast<int>(h), 0, 0}));
    }
}

TEST(IconAdRect, ValuesBeyondAnIntAreHeldAndNonNumbersBecomeZero) {
    // The mapping is built by hand, so this test needs neither a host nor a screen.
    const ScreenMapping view{{1080, 1920}, {768, 1024}, 1.40625f, 1.875f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(iconAdScreenRect(nan, nan, nan, nan, view), (IconAdRect{0, 0, 0, 0}));
    // Converting a float that does not fit an int is undefined in C++, so values must be held to
    // the int range before the cast.
    const IconAdRect huge = iconAdScreenRect(1e30f, -1e30f, 1e30f, 1e30f, view);
    EXPECT_EQ(huge.width, std::numeric_limits<int>::max());
    EXPECT_EQ(huge.height, std::numeric_limits<int>::max());
    EXPECT_EQ(iconAdScreenRect(-inf, 0, 0, 0, view).left, std::numeric_limits<int>::min());
}

}  // namespace
