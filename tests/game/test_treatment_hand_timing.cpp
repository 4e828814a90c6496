// Times a careful player notices: the hint hand after braces' X-ray comes back
// at six seconds, not before; the root canal's target cannot be taken while
// it still slides in after the torch.
#include <gtest/gtest.h>

#include "BracesFixture.h"
#include "RootCanelFixture.h"

namespace {

using game::testing::BracesTest;
using game::testing::fingerFor;
using game::testing::kCrown;
using game::testing::RootCanelTest;
namespace rc_places = root_canel_places;

TEST_F(BracesTest, AfterTheXRayTheHandIsHiddenJustBeforeSixSecondsAndShownJustAfter) {
    switchOn();
    pullMachine({400, 672}, 4);
    move({400, 660});
    tick();
    ASSERT_EQ(bv->machineState, 3);
    wait(6.0 - 2.0 / 60);
    EXPECT_FALSE(bv->hand->isVisible());
    wait(3.0 / 60);
    EXPECT_TRUE(bv->hand->isVisible());
}

class RootCanelTargetTest : public RootCanelTest {
  protected:
    void SetUp() override {
        RootCanelTest::SetUp();
        playToTorch();
        // The torch's first touch of the tooth; the time counts from here.
        take(rc_places::kTrayHome);
        rubAt(fingerFor(kCrown, rc_places::kTorchTip), 1);
        release(rc_places::kTrayHome);
    }
};

TEST_F(RootCanelTargetTest, ATapOnTheTargetWhileItStillSlidesInDoesNotTakeIt) {
    // Two ticks have passed since the torch touched the tooth.
    double now = 2.0 / 60;
    auto tapAt = [&](double seconds) {
        wait(seconds - now);
        tap(rc_places::kTrayHome);
        now = seconds + 1.0 / 60;
    };
    // Still sliding at 7 s; on its place at 7.5 s, yet the scene waits to 7.6 s.
    tapAt(7.0);
    EXPECT_EQ(rc->targetState, 0);
    tapAt(7.55);
    EXPECT_EQ(rc->targetState, 0);
    tapAt(7.7);
    EXPECT_EQ(rc->targetState, 1);
}

}  // namespace
