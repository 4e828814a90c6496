// Every operation of the ad service crosses into Java through the JNI bridge
// with the right method and arguments, and every answer comes back right.
#include <functional>
#include <optional>
#include <string>

#include "JvmFixture.h"
#include "ads/AdSponsor.h"
#include "ads/HostSettings.h"
#include "ads/Orvane.h"
#include "ads/OrvaneNativeJNI.h"

namespace {

using jnitest::answer;
using jnitest::drainHostLog;
using jnitest::JvmTest;

// One operation and the exact log it must leave. call only labels a failure, and run is invoked
// inside the test, once the fixture has put the bridge in place.
struct OutgoingCase {
    const char* call;
    std::function<void()> run;
    const char* reachesJava;
};

// The icon ad is given by its centre in design units with y upwards, and Java gets the top left
// corner in pixels with y downwards. For 384, 512, 200, 100 the size is 281.25 by 187.5, the left
// edge 540 - 140.625 = 399.375 and the top 1920 - 960 - 93.75 = 866.25, each cut to a whole
// number. Hiding sends a zero size at 0 1920.
const OutgoingCase kOutgoing[] = {
    {"showBannerAdsTop", Orvane::showBannerAdsTop, "OrvaneAdsBridge.bannerAdTop"},
    {"showBannerAdsBottom", Orvane::showBannerAdsBottom, "OrvaneAdsBridge.bannerAdBottom"},
    {"hideBannerAds", Orvane::hideBannerAds, "OrvaneAdsBridge.hideBanner"},
    {"showInterstitialAds", Orvane::showInterstitialAds, "OrvaneAdsBridge.interstitialAd"},
    {"showRewardAds", Orvane::showRewardAds, "OrvaneAdsBridge.RewardVideoAD"},
    {"showMoreApps", Orvane::showMoreApps, "OrvaneAdsBridge.moreApps"},
    {"showAppOpenAD", Orvane::showAppOpenAD, "OrvaneAdsBridge.AppOpenAD"},
    {"ShowOverlayAD", Orvane::ShowOverlayAD, "OrvaneAdsBridge.ShowAlertAD"},
    {"showRectangleBanner", [] { Orvane::showRectangleBanner(Orvane::RECTANGLE_BANNER_CENTER); },
     "OrvaneAdsBridge.showRectangleBanner 1"},
    {"hideRectangleBanner", Orvane::hideRectangleBanner, "OrvaneAdsBridge.rectangleBannerHide"},
    {"showIconAd", [] { Orvane::showIconAd(384, 512, 200, 100); },
     "OrvaneAdsBridge.showIconAd 399 866 281 187"},
    {"hideIconAd", Orvane::hideIconAd, "OrvaneAdsBridge.showIconAd 0 1920 0 0"},
    {"RateGame", AdSponsor::RateGame, "AppActivity.Review_Popup"},
    {"AppOpenMethod", AdSponsor::AppOpenMethod, "AppActivity.AppOpenMethod"},
    {"setFirebaseEvent", [] { AdSponsor::setFirebaseEvent("level_1_done"); },
     "AppActivity.firebaseEvent [level_1_done] 12"},
    // Text that is not ASCII arrives as the same characters, not as bytes.
    {"setFirebaseEvent, accents", [] { AdSponsor::setFirebaseEvent("d\xC3\xA9j\xC3\xA0"); },
     "AppActivity.firebaseEvent [d\xC3\xA9j\xC3\xA0] 4"},
    {"setFirebaseEvent, broken UTF-8", [] { AdSponsor::setFirebaseEvent("a\xFFz"); },
     "AppActivity.firebaseEvent [a\xEF\xBF\xBDz] 3"},
    {"showSponsorAds", AdSponsor::showSponsorAds, "AppActivity.showSponsorAdsMethod"},
    {"showVideoSponsorAds", AdSponsor::showVideoSponsorAds,
     "AppActivity.showVideoSponsorAdsMethod"},
    {"showNativeAds", OrvaneNativeJNI::showNativeAds, "OrvaneNative.showNativeAds"},
    {"hideNativeAds", OrvaneNativeJNI::hideNativeAds, "OrvaneNative.hideNativeAds"},
};

TEST_F(JvmTest, EveryOutgoingOperationReachesItsJavaMethodOnce) {
    for (const OutgoingCase& c : kOutgoing) {
        SCOPED_TRACE(c.call);
        c.run();
        // The whole log is compared, so a second call would add a line and fail. For events the
        // trailing number counts characters, not bytes: the accented word takes 6 bytes but
        // reports 4, and the stray byte turns into one replacement character, giving 3.
        EXPECT_EQ(drainHostLog(), c.reachesJava);
    }
}

// An empty optional stands for a Java null, which must be told apart from an empty string.
struct AnswerCase {
    std::optional<std::string> text;
    bool loaded;
};

const AnswerCase kLoadedAnswers[] = {
    {"YES", true}, {"yes", false}, {"YES ", false}, {"", false}, {std::nullopt, false},
};

// javaMethod both sets which call gets the answer and names the line expected in the log.
struct QuestionCase {
    const char* javaMethod;
    std::function<bool()> ask;
};

const QuestionCase kQuestions[] = {
    {"isIconLoaded", Orvane::isIconADLoaded},
    {"isLoadinterstitialAd", Orvane::isInterstitalADLoaded},
    {"isAlertLoaded", Orvane::isOverlayADLoaded},
};

TEST_F(JvmTest, LoadedQuestionsAreTrueOnlyForAnExactYes) {
    for (const QuestionCase& q : kQuestions) {
        for (const AnswerCase& a : kLoadedAnswers) {
            SCOPED_TRACE(std::string(q.javaMethod) + " answering " +
                         (a.text ? "\"" + *a.text + "\"" : "null"));
            answer(q.javaMethod, a.text);
            EXPECT_EQ(q.ask(), a.loaded);
            // The log is checked for every pair, so a bridge that remembered an earlier answer
            // instead of asking Java again would fail.
            EXPECT_EQ(drainHostLog(), std::string("OrvaneAdsBridge.") + q.javaMethod);
        }
    }
}

TEST_F(JvmTest, BannerHeightIsReadAsADecimalNumber) {
    // Leading blanks are skipped and reading stops at the first character that isn't a digit, so "
    // 50px" gives 50. Text without a number, no text and a negative number all give 0.
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"168", 168}, {" 50px", 50}, {"abc", 0}, {"", 0}, {std::nullopt, 0}, {"-20", 0},
    };
    for (const auto& [text, height] : cases) {
        SCOPED_TRACE(text.value_or("null"));
        answer("bannerHeight", text);
        EXPECT_EQ(Orvane::getBannerHeight(), height);
        EXPECT_EQ(drainHostLog(), "OrvaneAdsBridge.bannerHeight");
    }
}

TEST_F(JvmTest, LevelLookupPassesTheNumberAndReturnsTheText) {
    answer("Show_Level_call", "Level seven");
    EXPECT_EQ(AdSponsor::Show_Level_No(7), "Level seven");
    EXPECT_EQ(drainHostLog(), "AppActivity.Show_Level_call 7");
}

TEST_F(JvmTest, MissingMethodsAndClassesAreSkippedQuietly) {
    // The older bridge has no icon ad and a banner height of another shape.
    HostSettings settings;
    settings.adSdkClass = "com/sdk/orvane/OrvaneAdsBridgeLite";
    setHostSettings(settings);
    Orvane::showIconAd(384, 512, 200, 100);
    EXPECT_FALSE(Orvane::isIconADLoaded());
    EXPECT_EQ(Orvane::getBannerHeight(), 0);
    // A failed JNI lookup leaves a Java error pending, and most JNI calls are not allowed until it
    // is cleared. The bridge has to do that itself before it returns.
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    EXPECT_EQ(drainHostLog(), "");
    // What it does have still works after the misses.
    Orvane::showBannerAdsTop();
    EXPECT_TRUE(Orvane::isInterstitalADLoaded());
    EXPECT_EQ(drainHostLog(),
              "OrvaneAdsBridgeLite.bannerAdTop\nOrvaneAdsBridgeLite.isLoadinterstitialAd");

    // Now the class lookup fails, not just the method lookup. Calls without a result do nothing,
    // and the level text comes back empty.
    setHostSettings(HostSettings::forActivity("com/nowhere/MissingActivity"));
    AdSponsor::RateGame();
    OrvaneNativeJNI::showNativeAds();
    EXPECT_EQ(AdSponsor::Show_Level_No(3), "");
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    EXPECT_EQ(drainHostLog(), "");
}

TEST_F(JvmTest, AHostMethodThatThrowsIsNoAnswer) {
    HostSettings settings;
    settings.adSdkClass = "com/sdk/orvane/ThrowingAdsBridge";
    setHostSettings(settings);
    Orvane::showBannerAdsTop();
    // Checked straight after the first throw, because the calls that follow would otherwise enter
    // JNI with an exception pending.
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    Orvane::showIconAd(384, 512, 200, 100);
    EXPECT_FALSE(Orvane::isInterstitalADLoaded());
    EXPECT_EQ(Orvane::getBannerHeight(), 0);
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    // All four lines are present, so each Java method was entered and then threw. The default
    // answers above don't come from failed lookups.
    EXPECT_EQ(drainHostLog(),
              "ThrowingAdsBridge.bannerAdTop\nThrowingAdsBridge.showIconAd 399 866 281 187\n"
              "ThrowingAdsBridge.isLoadinterstitialAd\nThrowingAdsBridge.bannerHeight");

    // The bridge is still the one from SetUp. New settings take effect on the next call, and
    // earlier throws leave no trace in it.
    setHostSettings({});
    answer("bannerHeight", "168");
    EXPECT_EQ(Orvane::getBannerHeight(), 168);
}

TEST_F(JvmTest, ManyCallsLeaveNoLocalReferencesBehind) {
    // The JVM warns as soon as a frame holds more local references than it
    // asked room for; a bridge that kept one per call would pass 16 long
    // before a thousand calls.
    JNIEnv* env = jnitest::env();
    answer("isIconLoaded", "YES");
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    // Drops what was printed so far, so the text searched below comes from the loop alone.
    takeJvmOutput();
    int loaded = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each pass mixes a call that returns a string, one that passes a string and one with
        // neither, so references made in either direction would pile up.
        loaded += Orvane::isIconADLoaded() ? 1 : 0;
        AdSponsor::setFirebaseEvent("tick");
        OrvaneNativeJNI::showNativeAds();
    }
    const std::string jvmSaid = takeJvmOutput();
    // Nothing from the frame is kept, hence the null. The frame is popped before the checks so
    // that a failure can't leave it open.
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(loaded, 1000);
    EXPECT_EQ(jvmSaid.find("exceeds capacity"), std::string::npos) << jvmSaid;
    drainHostLog();
}

}  // namespace
