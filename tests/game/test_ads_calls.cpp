// Every ad operation reaches its host method once, on the right class, with
// the right signature and arguments, and is reported to the observer.
#include <functional>

#include "AdsFixture.h"
#include "ads/AdSponsor.h"
#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"

namespace {

using adstest::AdsTest;

// The expected names are written out here and not read from the settings, so a changed default
// makes these tests fail.
const std::string kSdk = "com/sdk/orvane/OrvaneAdsBridge";
const std::string kActivity = "com/zindle/dentist/AppActivity";
const std::string kNative = "com/zindle/dentist/OrvaneNative";
// JNI notation: argument types stand between the brackets and the result type after them, with V
// for void.
const std::string kVoid = "()V";
const std::string kString = "()Ljava/lang/String;";

// One operation with the single host call and the single observer line it must produce. Both tests
// below walk the same table, so a new row is covered by both.
struct OperationCase {
    const char* name;
    std::function<void()> run;
    HostCall call;
    std::string line;
};

// On a 1080 × 1920 screen.
std::vector<OperationCase> operationCases() {
    // The icon box is given by its centre in 768 × 1024 design units with y pointing up, and sent
    // as left, top, width and height in pixels. Scales are 1080 / 768 = 1.40625 and 1920 / 1024 =
    // 1.875. Left is (384 - 100) × 1.40625 = 399.375, sent as 399; top is (1024 - 562) × 1.875 =
    // 866.25, sent as 866; the size 281.25 × 187.5 is cut to 281 × 187. Hiding has no host method
    // of its own: it sends showIconAd an empty box at the bottom left. The observer line carries
    // the converted pixels too.
    return {
        {"showBannerAdsTop",
         [] { Orvane::showBannerAdsTop(); },
         {kSdk, "bannerAdTop", kVoid, {}},
         "Orvane::showBannerAdsTop"},
        {"showBannerAdsBottom",
         [] { Orvane::showBannerAdsBottom(); },
         {kSdk, "bannerAdBottom", kVoid, {}},
         "Orvane::showBannerAdsBottom"},
        {"hideBannerAds",
         [] { Orvane::hideBannerAds(); },
         {kSdk, "hideBanner", kVoid, {}},
         "Orvane::hideBannerAds"},
        {"showInterstitialAds",
         [] { Orvane::showInterstitialAds(); },
         {kSdk, "interstitialAd", kVoid, {}},
         "Orvane::showInterstitialAds"},
        {"showRewardAds",
         [] { Orvane::showRewardAds(); },
         {kSdk, "RewardVideoAD", kVoid, {}},
         "Orvane::showRewardAds"},
        {"showMoreApps",
         [] { Orvane::showMoreApps(); },
         {kSdk, "moreApps", kVoid, {}},
         "Orvane::showMoreApps"},
        {"showAppOpenAD",
         [] { Orvane::showAppOpenAD(); },
         {kSdk, "AppOpenAD", kVoid, {}},
         "Orvane::showAppOpenAD"},
        {"ShowOverlayAD",
         [] { Orvane::ShowOverlayAD(); },
         {kSdk, "ShowAlertAD", kVoid, {}},
         "Orvane::ShowOverlayAD"},
        {"showRectangleBanner",
         [] { Orvane::showRectangleBanner(Orvane::RECTANGLE_BANNER_CENTER); },
         {kSdk, "showRectangleBanner", "(I)V", {1}},
         "Orvane::showRectangleBanner 1"},
        {"showRectangleBannerBottom",
         [] { Orvane::showRectangleBanner(Orvane::RECTANGLE_BANNER_BOTTOM); },
         {kSdk, "showRectangleBanner", "(I)V", {2}},
         "Orvane::showRectangleBanner 2"},
        {"hideRectangleBanner",
         [] { Orvane::hideRectangleBanner(); },
         {kSdk, "rectangleBannerHide", kVoid, {}},
         "Orvane::hideRectangleBanner"},
        {"showIconAd",
         [] { Orvane::showIconAd(384, 512, 200, 100); },
         {kSdk, "showIconAd", "(IIII)V", {399, 866, 281, 187}},
         "Orvane::showIconAd 399 866 281 187"},
        {"hideIconAd",
         [] { Orvane::hideIconAd(); },
         {kSdk, "showIconAd", "(IIII)V", {0, 1920, 0, 0}},
         "Orvane::hideIconAd 0 1920 0 0"},
        {"isIconADLoaded",
         [] { Orvane::isIconADLoaded(); },
         {kSdk, "isIconLoaded", kString, {}},
         "Orvane::isIconADLoaded"},
        {"isInterstitalADLoaded",
         [] { Orvane::isInterstitalADLoaded(); },
         {kSdk, "isLoadinterstitialAd", kString, {}},
         "Orvane::isInterstitalADLoaded"},
        {"isOverlayADLoaded",
         [] { Orvane::isOverlayADLoaded(); },
         {kSdk, "isAlertLoaded", kString, {}},
         "Orvane::isOverlayADLoaded"},
        {"getBannerHeight",
         [] { Orvane::getBannerHeight(); },
         {kSdk, "bannerHeight", kString, {}},
         "Orvane::getBannerHeight"},
        {"RateGame",
         [] { AdSponsor::RateGame(); },
         {kActivity, "Review_Popup", kVoid, {}},
         "AdSponsor::RateGame"},
        {"AppOpenMethod",
         [] { AdSponsor::AppOpenMethod(); },
         {kActivity, "AppOpenMethod", kVoid, {}},
         "AdSponsor::AppOpenMethod"},
        {"setFirebaseEvent",
         [] { AdSponsor::setFirebaseEvent("level_3_done"); },
         {kActivity, "firebaseEvent", "(Ljava/lang/String;)V", {std::string("level_3_done")}},
         "AdSponsor::setFirebaseEvent level_3_done"},
        {"showSponsorAds",
         [] { AdSponsor::showSponsorAds(); },
         {kActivity, "showSponsorAdsMethod", kVoid, {}},
         "AdSponsor::showSponsorAds"},
        {"showVideoSponsorAds",
         [] { AdSponsor::showVideoSponsorAds(); },
         {kActivity, "showVideoSponsorAdsMethod", kVoid, {}},
         "AdSponsor::showVideoSponsorAds"},
        {"Show_Level_No",
         [] { AdSponsor::Show_Level_No(7); },
         {kActivity, "Show_Level_call", "(I)Ljava/lang/String;", {7}},
         "AdSponsor::Show_Level_No 7"},
        {"showNativeAds",
         [] { OrvaneNativeJNI::showNativeAds(); },
         {kNative, "showNativeAds", kVoid, {}},
         "OrvaneNativeJNI::showNativeAds"},
        {"hideNativeAds",
         [] { OrvaneNativeJNI::hideNativeAds(); },
         {kNative, "hideNativeAds", kVoid, {}},
         "OrvaneNativeJNI::hideNativeAds"},
    };
}

TEST_F(AdsTest, EveryOperationMakesExactlyItsHostCall) {
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.name);
        // Cleared before each row, so a size of one means this operation alone made exactly one
        // call.
        host->clearCalls();
        c.run();
        // ASSERT leaves the test when the list is empty, so calls()[0] below is not read out of
        // range.
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0], c.call);
    }
}

TEST_F(AdsTest, EveryOperationIsReportedToTheObserverBeforeItsCall) {
    std::vector<std::string> seen;
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.name);
        seen.clear();
        host->clearCalls();
        // 99 marks an observer that never ran. The lambda overwrites it with the number of host
        // calls made so far, and 0 proves the report came before the call.
        size_t callsWhenSeen = 99;
        // The lambda refers to callsWhenSeen, which lives for one pass of the loop, so a new
        // observer is set on each pass.
        setAdCallObserver([&](const std::string& line) {
            seen.push_back(line);
            callsWhenSeen = host->calls().size();
        });
        c.run();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], c.line);
        EXPECT_EQ(callsWhenSeen, 0u);
    }
}

// The listener is kept on the C++ side, so the host has nothing to be told; only the observer
// hears of it.
TEST_F(AdsTest, ListenerRegistrationIsReportedButNeverReachesTheHost) {
    std::vector<std::string>& seen = observeLines();
    Orvane::setOrvaneRewardListener(nullptr);
    Orvane::removeOrvaneRewardListener();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"Orvane::setOrvaneRewardListener",
                                              "Orvane::removeOrvaneRewardListener"}));
}

TEST_F(AdsTest, ChangedSettingsSendCallsToTheNewClasses) {
    // forActivity() derives the native ad class from the activity's package:
    // org/example/kids/MainActivity gives org/example/kids/OrvaneNative. The SDK class belongs to
    // another package and is set separately.
    setHostSettings(HostSettings::forActivity("org/example/kids/MainActivity"));
    // hostSettings() gives access to the live settings, so this takes effect for the calls below.
    hostSettings().adSdkClass = "org/example/ads/Bridge";
    Orvane::showMoreApps();
    AdSponsor::RateGame();
    OrvaneNativeJNI::showNativeAds();
    ASSERT_EQ(host->calls().size(), 3u);
    EXPECT_EQ(host->calls()[0].cls, "org/example/ads/Bridge");
    EXPECT_EQ(host->calls()[1].cls, "org/example/kids/MainActivity");
    EXPECT_EQ(host->calls()[2].cls, "org/example/kids/OrvaneNative");
}

TEST_F(AdsTest, NativeAdClassDefaultsBesideTheActivity) {
    const HostSettings defaults;
    // The two defaults have to agree: deriving from the default activity must give the default
    // native ad class.
    EXPECT_EQ(HostSettings::forActivity(defaults.activityClass).nativeAdClass,
              defaults.nativeAdClass);
    // A class name without a slash has no package, so nothing is put in front of the result.
    EXPECT_EQ(HostSettings::forActivity("Activity").nativeAdClass, "OrvaneNative");
    EXPECT_EQ(defaults.rewardCallbackClass, "com/sdk/orvane/OrvaneRewardedAdmob");
    EXPECT_TRUE(defaults.adSdkClass.starts_with("com/sdk/orvane/"));
}

TEST_F(AdsTest, LayerClassesMakeNamedScenesWithOneLayer) {
    const auto sponsor = AdSponsor::createScene();
    const auto native = OrvaneNativeJNI::createScene();
    EXPECT_EQ(sponsor->className(), "AdSponsor");
    EXPECT_EQ(native->className(), "OrvaneNativeJNI");
    // The sizes are asserted because the casts below read the first child.
    ASSERT_EQ(sponsor->children().size(), 1u);
    ASSERT_EQ(native->children().size(), 1u);
    // dynamic_cast gives null for a layer of another type, so this checks the real class and not
    // only the scene's name.
    EXPECT_NE(dynamic_cast<AdSponsor*>(sponsor->children()[0]), nullptr);
    EXPECT_NE(dynamic_cast<OrvaneNativeJNI*>(native->children()[0]), nullptr);
    // Building the scenes must not show or load an ad by itself.
    EXPECT_TRUE(host->calls().empty());
}

}  // namespace
