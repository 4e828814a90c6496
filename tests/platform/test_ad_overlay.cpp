// The simulated ads as the desktop window shows them: the banner strip as tall
// as the SDK reports, the interstitial card that a click or three seconds
// close, and the rewarded video whose reward waits for its Complete button.
#include <gtest/gtest.h>

#include "AdOverlay.h"
#include "GlesFixture.h"
#include "ads/SimulatedAdSdk.h"

namespace eng::testing {
namespace {

SimulatedAdOptions readyOptions(int banner) {
    SimulatedAdOptions o;
    o.bannerHeight = banner;
    return o;
}

void call(SimulatedAdSdk& sdk, const std::string& method) {
    sdk.callVoid("org/cocos2dx/cpp/Orvane", method, "()V", {});
}

const Size kFrame{768, 1024};

TEST(AdOverlayCards, InterstitialClosesAfterThreeSecondsAndPutsTheGameInTheBackground) {
    SimulatedAdSdk sdk(readyOptions(0));
    AdOverlay overlay(&sdk);
    call(sdk, "interstitialAd");
    overlay.update(0);
    EXPECT_TRUE(overlay.cardUp());
    overlay.update(2.9);
    EXPECT_TRUE(overlay.cardUp());
    EXPECT_TRUE(sdk.interstitialShowing());
    overlay.update(0.2);
    EXPECT_FALSE(overlay.cardUp());
    EXPECT_FALSE(sdk.interstitialShowing());
}

TEST(AdOverlayCards, AClickAnywhereClosesTheInterstitial) {
    SimulatedAdSdk sdk(readyOptions(0));
    AdOverlay overlay(&sdk);
    call(sdk, "interstitialAd");
    overlay.update(0.5);
    EXPECT_TRUE(overlay.press({10, 10}, kFrame));
    EXPECT_FALSE(overlay.cardUp());
    EXPECT_FALSE(sdk.interstitialShowing());
}

TEST(AdOverlayCards, WithoutACardPressesGoToTheGame) {
    SimulatedAdSdk sdk(readyOptions(90));
    AdOverlay overlay(&sdk);
    overlay.update(0);
    EXPECT_FALSE(overlay.cardUp());
    EXPECT_FALSE(overlay.press({384, 512}, kFrame));
}

TEST(AdOverlayCards, RewardedVideoEarnsOnlyAfterItsCompleteButton) {
    SimulatedAdSdk sdk(readyOptions(0));
    sdk.pump();  // the first video reports loaded
    ASSERT_TRUE(sdk.rewardedVideoReady());
    AdOverlay overlay(&sdk);
    call(sdk, "RewardVideoAD");
    overlay.update(0);
    ASSERT_TRUE(overlay.cardUp());
    // A press beside the button leaves the video playing.
    EXPECT_TRUE(overlay.press({5, 5}, kFrame));
    overlay.update(10);
    EXPECT_TRUE(overlay.cardUp());
    EXPECT_EQ(sdk.counts().rewardedVideos, 0);
    // The button sits a quarter of the way up, across the middle.
    EXPECT_TRUE(overlay.press({384, kFrame.height * 0.75f - 10}, kFrame));
    EXPECT_FALSE(overlay.cardUp());
    sdk.pump();  // the host lets the earned call-back through
    EXPECT_EQ(sdk.counts().rewardedVideos, 1);
    overlay.update(0);
    EXPECT_FALSE(overlay.cardUp());
}

class AdOverlayDrawing : public GlesTest {
  protected:
    void drawOverlay(SimulatedAdSdk& sdk) {
        AdOverlay overlay(&sdk);
        overlay.update(0);
        renderer->setEnabled(true);
        Director::instance().render();
        overlay.draw(*renderer, kFrame);
        pixels = renderer->readPixels();
        renderer->setEnabled(false);
    }
    // Pixels are in window coordinates here: rows counted from the top.
    Rgba fromTop(float x, float row) const { return at(x, kHeight - 1 - row); }
    static bool lit(Rgba p) { return p.r + p.g + p.b > 60; }
};

TEST_F(AdOverlayDrawing, TopBannerIsAStripOfTheReportedHeight) {
    for (int height : {90, 150}) {
        SimulatedAdSdk sdk(readyOptions(height));
        call(sdk, "bannerAdTop");
        drawOverlay(sdk);
        EXPECT_TRUE(lit(fromTop(700, 3))) << height;
        EXPECT_TRUE(lit(fromTop(700, static_cast<float>(height) - 4))) << height;
        EXPECT_FALSE(lit(fromTop(700, static_cast<float>(height) + 2))) << height;
    }
}

TEST_F(AdOverlayDrawing, HiddenBannerDrawsNothing) {
    SimulatedAdSdk sdk(readyOptions(150));
    call(sdk, "bannerAdTop");
    call(sdk, "hideBanner");
    drawOverlay(sdk);
    EXPECT_FALSE(lit(fromTop(700, 3)));
}

TEST_F(AdOverlayDrawing, InterstitialCoversTheWholeWindow) {
    SimulatedAdSdk sdk(readyOptions(0));
    call(sdk, "interstitialAd");
    drawOverlay(sdk);
    EXPECT_TRUE(lit(fromTop(20, 20)));
    EXPECT_TRUE(lit(fromTop(748, 1000)));
}

TEST_F(AdOverlayDrawing, IconAdIsABoxWhereTheGameAskedForIt) {
    SimulatedAdSdk sdk(readyOptions(0));
    sdk.callVoid("org/cocos2dx/cpp/Orvane", "showIconAd", "(IIII)V", {100, 400, 200, 150});
    drawOverlay(sdk);
    EXPECT_TRUE(lit(fromTop(200, 475)));
    EXPECT_FALSE(lit(fromTop(90, 475)));
    EXPECT_FALSE(lit(fromTop(200, 390)));
}

}  // namespace
}  // namespace eng::testing
