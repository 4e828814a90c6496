// The pretend ad SDK: its options, readiness over time, what it shows, and
// rewarded videos whose callbacks arrive only from pump().
#include "AdsFixture.h"
#include "ads/AdSponsor.h"
#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"
#include "ads/SimulatedAdSdk.h"

namespace {

using adstest::AdsTest;
using Readiness = SimulatedAdOptions::Readiness;

// Writes one letter for each callback, so a test can compare their order as well as their number:
// "LEL" is loaded, earned, loaded.
struct Listener : OrvaneRewardListener {
    void onRewardAdLoaded() override { events += "L"; }
    void onRewardAdFailedToLoad() override { events += "F"; }
    void onUserEarnedReward() override { events += "E"; }
    std::string events;
};

class SimulatedAdsTest : public AdsTest {
  protected:
    SimulatedAdSdk* install(const std::vector<std::string>& options) {
        SimulatedAdOptions o;
        // set() returns the reason for a refusal, so an empty text means that all the options were
        // taken.
        EXPECT_EQ(o.set(options), "");
        // The simulated SDK takes the place of the fixture's recording host, so the pointer to
        // that one is dropped.
        host = nullptr;
        // The bridge takes ownership and `sdk` only points to it. Calling install() again puts a
        // new SDK in its place, with its own clock and counts.
        sdk = installHostBridge(std::make_unique<SimulatedAdSdk>(o));
        return sdk;
    }
    SimulatedAdSdk* sdk = nullptr;
};

TEST(SimulatedAdOptions, GoodOptionsAreApplied) {
    SimulatedAdOptions o;
    EXPECT_EQ(o.set(std::vector<std::string>{"banner=168", "interstitial=after:2.5", "reward=never",
                                             "icon=never"}),
              "");
    EXPECT_EQ(o.bannerHeight, 168);
    EXPECT_EQ(o.interstitial, Readiness::After);
    EXPECT_DOUBLE_EQ(o.interstitialAfterSeconds, 2.5);
    EXPECT_FALSE(o.rewardedVideo);
    EXPECT_FALSE(o.iconAd);
    // Set on the same object, so these replace the earlier values. Within a list the last one for
    // a key wins: interstitial ends up ready, not never.
    EXPECT_EQ(o.set(std::vector<std::string>{"banner=0", "interstitial=never", "reward=ready",
                                             "icon=ready", "interstitial=ready"}),
              "");
    EXPECT_EQ(o.bannerHeight, 0);
    EXPECT_EQ(o.interstitial, Readiness::Ready);
    EXPECT_TRUE(o.rewardedVideo);
    EXPECT_TRUE(o.iconAd);
}

TEST(SimulatedAdOptions, BadOptionsAreRefusedWithAReasonAndChangeNothing) {
    struct BadCase {
        const char* option;
        const char* mentions;
    };
    // Numbers must be complete and usable: a trailing unit, a minus sign, infinity, NaN and a
    // pixel count that is too large are all refused.
    const BadCase cases[] = {
        {"banner", "KEY=VALUE"},
        {"banner=", "pixel count"},
        {"banner=-3", "pixel count"},
        {"banner=12px", "pixel count"},
        {"banner=999999999999", "pixel count"},
        {"interstitial=soon", "after:SECONDS"},
        {"interstitial=after:", "after:SECONDS"},
        {"interstitial=after:-1", "after:SECONDS"},
        {"interstitial=after:2s", "after:SECONDS"},
        {"interstitial=after:inf", "after:SECONDS"},
        {"interstitial=after:nan", "after:SECONDS"},
        {"reward=yes", "ready or never"},
        {"icon=", "ready or never"},
        {"video=ready", "unknown key"},
        {"=ready", "unknown key"},
        {"", "KEY=VALUE"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.option);
        SimulatedAdOptions o;
        // The string_view picks the set() that takes one option and not the one that takes a list.
        const std::string error = o.set(std::string_view(c.option));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find(c.option), std::string::npos) << error;
        // Compared with a fresh object, so the test still holds if the defaults change.
        const SimulatedAdOptions defaults;
        EXPECT_EQ(o.bannerHeight, defaults.bannerHeight);
        EXPECT_EQ(o.interstitial, defaults.interstitial);
        EXPECT_EQ(o.rewardedVideo, defaults.rewardedVideo);
        EXPECT_EQ(o.iconAd, defaults.iconAd);
    }
}

TEST(SimulatedAdOptions, AListStopsAtTheFirstBadOption) {
    SimulatedAdOptions o;
    const std::string error =
        o.set(std::vector<std::string>{"banner=90", "reward=maybe", "icon=never"});
    EXPECT_NE(error.find("reward=maybe"), std::string::npos);
    // What came before the bad option stays applied and nothing after it is read, so icon keeps
    // its default.
    EXPECT_EQ(o.bannerHeight, 90);
    EXPECT_TRUE(o.iconAd);
}

TEST_F(SimulatedAdsTest, AnswersBannerHeightAndReadiness) {
    install({"banner=168", "icon=ready", "interstitial=ready"});
    EXPECT_EQ(Orvane::getBannerHeight(), 168);
    EXPECT_TRUE(Orvane::isIconADLoaded());
    EXPECT_TRUE(Orvane::isInterstitalADLoaded());
    // No option controls the overlay ad or the level text; the simulated SDK answers not loaded
    // and empty.
    EXPECT_FALSE(Orvane::isOverlayADLoaded());
    EXPECT_EQ(AdSponsor::Show_Level_No(2), "");
    install({"banner=0", "icon=never", "interstitial=never"});
    EXPECT_EQ(Orvane::getBannerHeight(), 0);
    EXPECT_FALSE(Orvane::isIconADLoaded());
    EXPECT_FALSE(Orvane::isInterstitalADLoaded());
}

TEST_F(SimulatedAdsTest, AnInterstitialAfterSecondsBecomesReadyOnTheSdkClock) {
    install({"interstitial=after:1.5"});
    // The steps add up on one clock: 0, 1.0, 1.49, 1.5 and 11.5 seconds. The ad is ready from
    // exactly 1.5 s and stays so.
    const std::pair<double, bool> steps[] = {
        {0, false}, {1.0, false}, {0.49, false}, {0.01, true}, {10, true}};
    for (const auto& [dt, ready] : steps) {
        sdk->update(dt);
        SCOPED_TRACE(sdk->clock());
        EXPECT_EQ(Orvane::isInterstitalADLoaded(), ready);
    }
}

TEST_F(SimulatedAdsTest, OnlyAReadyInterstitialIsShownAndItClosesItself) {
    install({"interstitial=after:1"});
    // Asked for at second 0, before it is ready: the request is dropped and not kept for later.
    Orvane::showInterstitialAds();
    EXPECT_FALSE(sdk->interstitialShowing());
    sdk->update(1);
    Orvane::showInterstitialAds();
    EXPECT_TRUE(sdk->interstitialShowing());
    Orvane::showInterstitialAds();  // already on show: not counted twice
    EXPECT_EQ(sdk->counts().interstitials, 1);
    // The two updates add up to the full showing time, so the ad is still there a tenth of a
    // second before the end and gone at the end.
    sdk->update(SimulatedAdSdk::kInterstitialSeconds - 0.1);
    EXPECT_TRUE(sdk->interstitialShowing());
    sdk->update(0.1);
    EXPECT_FALSE(sdk->interstitialShowing());
    Orvane::showInterstitialAds();
    // The second showing is ended by hand, without waiting for the clock.
    sdk->closeInterstitial();
    EXPECT_FALSE(sdk->interstitialShowing());
    EXPECT_EQ(sdk->counts().interstitials, 2);
}

TEST_F(SimulatedAdsTest, ALoadedVideoIsAnnouncedByTheFirstPumpNotBefore) {
    Listener l;
    // The listener is registered before the SDK exists; registration does not go through the
    // bridge, so it outlasts the change of host.
    Orvane::setOrvaneRewardListener(&l);
    install({"reward=ready"});
    EXPECT_FALSE(LockManage);
    EXPECT_FALSE(sdk->rewardedVideoReady());
    sdk->pump();
    EXPECT_EQ(l.events, "L");
    EXPECT_TRUE(LockManage);
    EXPECT_TRUE(sdk->rewardedVideoReady());
    // With nothing new waiting, another pump() must not announce the same video again.
    sdk->pump();
    EXPECT_EQ(l.events, "L");
}

TEST_F(SimulatedAdsTest, NoVideoIsReportedAsFailedAndCannotBeShown) {
    Listener l;
    Orvane::setOrvaneRewardListener(&l);
    install({"reward=never"});
    sdk->pump();
    // With no video loaded the request does nothing, and the failure is reported once over all
    // three pumps.
    Orvane::showRewardAds();
    sdk->pump();
    sdk->pump();
    EXPECT_EQ(l.events, "F");
    EXPECT_FALSE(LockManage);
    EXPECT_EQ(sdk->counts().rewardedVideos, 0);
}

TEST_F(SimulatedAdsTest, AShownVideoPaysOutOnTheNextPumpAndTheNextVideoLoads) {
    Listener l;
    Orvane::setOrvaneRewardListener(&l);
    install({"reward=ready"});
    sdk->pump();
    Orvane::showRewardAds();
    EXPECT_EQ(l.events, "L");  // never from inside the call
    EXPECT_TRUE(sdk->rewardedVideoPlaying());
    Orvane::showRewardAds();  // a second request while playing is ignored
    // Pays the reward, ends the video and starts loading the next one, whose "L" waits for the
    // pump() after this.
    sdk->pump();
    EXPECT_EQ(l.events, "LE");
    EXPECT_FALSE(sdk->rewardedVideoPlaying());
    EXPECT_EQ(sdk->counts().rewardedVideos, 1);
    sdk->pump();
    EXPECT_EQ(l.events, "LEL");
    EXPECT_EQ(sdk->pendingCallbacks(), 0u);
}

// A pump() delivers only what was waiting when it began. This listener asks for a video each time
// one loads, so a pump() that ran until nothing was left would go round forever.
TEST_F(SimulatedAdsTest, AVideoAskedForInsideACallbackWaitsForTheFollowingPump) {
    struct Eager : Listener {
        void onRewardAdLoaded() override {
            Listener::onRewardAdLoaded();
            Orvane::showRewardAds();
        }
    } l;
    Orvane::setOrvaneRewardListener(&l);
    install({"reward=ready"});
    sdk->pump();
    EXPECT_EQ(l.events, "L");
    // The one waiting callback is the reward for the video asked for inside the first pump().
    EXPECT_EQ(sdk->pendingCallbacks(), 1u);
    sdk->pump();
    EXPECT_EQ(l.events, "LE");
}

TEST_F(SimulatedAdsTest, ARewardWithNoListenerIsDeliveredHarmlessly) {
    install({"reward=ready"});
    sdk->pump();
    Orvane::showRewardAds();
    sdk->pump();
    // The loaded callback sets this by itself, with no listener to hear it.
    EXPECT_TRUE(LockManage);
    EXPECT_EQ(sdk->counts().rewardedVideos, 1);
}

TEST_F(SimulatedAdsTest, KeepsWhatIsOnShowForTheHostToDraw) {
    install({"icon=ready"});
    EXPECT_EQ(sdk->banner(), SimulatedAdSdk::Banner::Hidden);
    Orvane::showBannerAdsTop();
    EXPECT_EQ(sdk->banner(), SimulatedAdSdk::Banner::Top);
    // There is one banner with one position, so asking for the bottom moves it from the top
    // without hiding it first.
    Orvane::showBannerAdsBottom();
    EXPECT_EQ(sdk->banner(), SimulatedAdSdk::Banner::Bottom);
    Orvane::hideBannerAds();
    EXPECT_EQ(sdk->banner(), SimulatedAdSdk::Banner::Hidden);

    Orvane::showRectangleBanner(Orvane::RECTANGLE_BANNER_CENTER);
    EXPECT_TRUE(sdk->rectangleBannerShown());
    EXPECT_EQ(sdk->rectangleBannerPosition(), 1);
    Orvane::hideRectangleBanner();
    EXPECT_FALSE(sdk->rectangleBannerShown());

    Orvane::showIconAd(384, 512, 200, 100);
    EXPECT_TRUE(sdk->iconShown());
    EXPECT_EQ(sdk->iconRect(), (IconAdRect{399, 866, 281, 187}));
    // The hide request arrives as showIconAd with an empty box, so the SDK has to read zero width
    // and height as hidden.
    Orvane::hideIconAd();
    EXPECT_FALSE(sdk->iconShown());

    OrvaneNativeJNI::showNativeAds();
    EXPECT_TRUE(sdk->nativeAdsShown());
    OrvaneNativeJNI::hideNativeAds();
    EXPECT_FALSE(sdk->nativeAdsShown());

    Orvane::showMoreApps();
    AdSponsor::RateGame();
    AdSponsor::showSponsorAds();
    AdSponsor::setFirebaseEvent("level_done");
    EXPECT_EQ(sdk->counts().moreApps, 1);
    EXPECT_EQ(sdk->counts().reviewPrompts, 1);
    EXPECT_EQ(sdk->counts().sponsorAds, 1);
    // Events are kept by name and in order, while the other requests are only counted.
    EXPECT_EQ(sdk->analyticsEvents(), std::vector<std::string>{"level_done"});
}

TEST_F(SimulatedAdsTest, AnIconThatIsNotReadyIsNeverShown) {
    install({"icon=never"});
    Orvane::showIconAd(384, 512, 200, 100);
    EXPECT_FALSE(sdk->iconShown());
    // The box is remembered although nothing is drawn, so iconRect() alone does not tell that an
    // icon is on show; iconShown() does.
    EXPECT_EQ(sdk->iconRect(), (IconAdRect{399, 866, 281, 187}));
}

}  // namespace
