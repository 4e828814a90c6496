// The frame loop of the window and the page: fixed steps as real time asks,
// a quarter second made up at most, nothing while away and the time away not
// made up, and an ad card sending the game to the background until it closes.
#include <gtest/gtest.h>

#include <cmath>

#include "AdHost.h"
#include "AdOverlay.h"
#include "FrameLoop.h"
#include "GlesFixture.h"
#include "ads/SimulatedAdSdk.h"
#include "shell/AppDelegate.h"

namespace eng::testing {
namespace {

class FrameLoopTest : public GlesTest {
  protected:
    void TearDown() override {
        adhost::uninstall();
        GlesTest::TearDown();
    }
    // Game time passed in steps of 1/60 s.
    static long stepsSince(double before) {
        return std::lround((Director::instance().totalTime() - before) * 60.0);
    }
    AppDelegate app;
};

struct Elapsed {
    const char* name;
    std::vector<double> frames;  // real seconds between frames
    long steps;
};

class FrameLoopSteps : public FrameLoopTest, public ::testing::WithParamInterface<Elapsed> {};

TEST_P(FrameLoopSteps, KeepToRealTime) {
    FrameLoop loop(app, *renderer, nullptr);
    const double before = Director::instance().totalTime();
    for (double seconds : GetParam().frames) EXPECT_TRUE(loop.advance(seconds));
    EXPECT_EQ(stepsSince(before), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameLoopSteps,
                         ::testing::Values(Elapsed{"oneFrame", {1.0 / 60}, 1},
                                           Elapsed{"threeAtOnce", {0.051}, 3},
                                           Elapsed{"halvesAddUp", {0.0084, 0.0084}, 1},
                                           Elapsed{"stallIsCapped", {2.0}, 15},
                                           Elapsed{"capEachFrame", {2.0, 2.0}, 30},
                                           Elapsed{"clockBackwardsIsNothing", {-1.0, 1.0 / 60}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, AwayNoStepsAndTheTimeAwayIsNotMadeUp) {
    FrameLoop loop(app, *renderer, nullptr);
    Director& d = Director::instance();
    loop.handle({HostEvent::Kind::Background, TouchPhase::Began, {}});
    EXPECT_FALSE(d.isAnimating());
    const double before = d.totalTime();
    EXPECT_FALSE(loop.advance(1.0));
    EXPECT_FALSE(loop.advance(1.0));
    EXPECT_EQ(stepsSince(before), 0);
    loop.handle({HostEvent::Kind::Foreground, TouchPhase::Began, {}});
    EXPECT_TRUE(d.isAnimating());
    EXPECT_TRUE(loop.advance(0.2));  // spent away
    EXPECT_EQ(stepsSince(before), 0);
    EXPECT_TRUE(loop.advance(1.0 / 60));
    EXPECT_EQ(stepsSince(before), 1);
}

TEST_F(FrameLoopTest, AFingerCannotStayDownWhileAway) {
    FrameLoop loop(app, *renderer, nullptr);
    Director& d = Director::instance();
    loop.handle({HostEvent::Kind::Touch, TouchPhase::Began, {384, 512}});
    loop.handle({HostEvent::Kind::Background, TouchPhase::Began, {}});
    EXPECT_FALSE(d.input().touchActive());
}

TEST_F(FrameLoopTest, AnInterstitialSendsTheGameAwayUntilItCloses) {
    adhost::installAllReady({"interstitial=ready"}, nullptr);
    AdOverlay cards(adhost::sdk());
    FrameLoop loop(app, *renderer, &cards);
    Director& d = Director::instance();
    adhost::sdk()->callVoid("org/cocos2dx/cpp/Orvane", "interstitialAd", "()V", {});
    EXPECT_TRUE(loop.advance(1.0 / 60));
    EXPECT_FALSE(d.isAnimating());
    // While the card is up the frames go on, so it can be drawn and time out.
    EXPECT_TRUE(loop.advance(2.0));
    EXPECT_FALSE(d.isAnimating());
    EXPECT_TRUE(loop.advance(1.1));
    EXPECT_TRUE(d.isAnimating());
}

TEST_F(FrameLoopTest, ATestsClockStepsByCountAndTimesTheCardsByThem) {
    adhost::installAllReady({"interstitial=ready"}, nullptr);
    AdOverlay cards(adhost::sdk());
    FrameLoop loop(app, *renderer, &cards);
    const double before = Director::instance().totalTime();
    loop.stepBy(5);
    EXPECT_EQ(stepsSince(before), 5);
    adhost::sdk()->callVoid("org/cocos2dx/cpp/Orvane", "interstitialAd", "()V", {});
    loop.stepBy(1);
    EXPECT_FALSE(Director::instance().isAnimating());
    loop.stepBy(180);  // three seconds of steps close the card
    EXPECT_TRUE(Director::instance().isAnimating());
}

TEST_F(FrameLoopTest, AStoppedLoopStepsNoMore) {
    FrameLoop loop(app, *renderer, nullptr);
    loop.stop();
    const double before = Director::instance().totalTime();
    EXPECT_TRUE(loop.advance(0.1));
    EXPECT_EQ(stepsSince(before), 0);
}

}  // namespace
}  // namespace eng::testing
