// The ad SDK's operations, each a static call on the SDK's bridge class.
#include "ads/Orvane.h"

#include "ads/AdCalls.h"
#include "ads/HostAnswers.h"
#include "ads/HostSettings.h"
#include "ads/IconAdRect.h"
#include "shell/GameState.h"

namespace {

// Turns each ad operation into one static call on the class path in hostSettings(), which is read
// anew per call, so changed settings apply from the next one. Operations without a result go
// through sdkVoid; questions go through sdkString, and their text answer is then read as a yes or
// a pixel count. The reward listener is the exception: it is not sent to the host but kept in the
// global that the reward callbacks read.
void sdkVoid(const char* operation, const char* method, const char* sig = "()V",
             const std::vector<HostArg>& args = {}) {
    adcalls::callVoid(std::string("Orvane::") + operation, hostSettings().adSdkClass, method, sig,
                      args);
}

std::string sdkString(const char* operation, const char* method) {
    return adcalls::callString(std::string("Orvane::") + operation, hostSettings().adSdkClass,
                               method, "()Ljava/lang/String;");
}

// Showing and hiding share this path, since both are the same host call with a different box. The
// view is read afresh each time, so the pixels match the director's current frame and scale.
void placeIconAd(const char* operation, float x, float y, float w, float h) {
    const IconAdRect r = iconAdScreenRect(x, y, w, h, ScreenMapping::current());
    sdkVoid(operation, "showIconAd", "(IIII)V", {r.left, r.top, r.width, r.height});
}

}  // namespace

void Orvane::showBannerAdsTop() {
    sdkVoid("showBannerAdsTop", "bannerAdTop");
}
void Orvane::showBannerAdsBottom() {
    sdkVoid("showBannerAdsBottom", "bannerAdBottom");
}
void Orvane::hideBannerAds() {
    sdkVoid("hideBannerAds", "hideBanner");
}
void Orvane::showInterstitialAds() {
    sdkVoid("showInterstitialAds", "interstitialAd");
}
void Orvane::showRewardAds() {
    sdkVoid("showRewardAds", "RewardVideoAD");
}
void Orvane::showMoreApps() {
    sdkVoid("showMoreApps", "moreApps");
}
void Orvane::showAppOpenAD() {
    sdkVoid("showAppOpenAD", "AppOpenAD");
}
void Orvane::ShowOverlayAD() {
    sdkVoid("ShowOverlayAD", "ShowAlertAD");
}

void Orvane::showRectangleBanner(rectangleBannerPostion position) {
    sdkVoid("showRectangleBanner", "showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Orvane::hideRectangleBanner() {
    sdkVoid("hideRectangleBanner", "rectangleBannerHide");
}

void Orvane::showIconAd(float x, float y, float w, float h) {
    placeIconAd("showIconAd", x, y, w, h);
}

void Orvane::hideIconAd() {
    // Only width and height are sure to be 0 here; left and top are still wherever design point
    // (0, 0) falls on the screen.
    placeIconAd("hideIconAd", 0, 0, 0, 0);
}

bool Orvane::isIconADLoaded() {
    return isYesAnswer(sdkString("isIconADLoaded", "isIconLoaded"));
}

bool Orvane::isInterstitalADLoaded() {
    return isYesAnswer(sdkString("isInterstitalADLoaded", "isLoadinterstitialAd"));
}

bool Orvane::isOverlayADLoaded() {
    return isYesAnswer(sdkString("isOverlayADLoaded", "isAlertLoaded"));
}

int Orvane::getBannerHeight() {
    return parsePixelCount(sdkString("getBannerHeight", "bannerHeight"));
}

// Only the pointer is stored, so the caller keeps ownership; the listener's destructor clears it
// if it is still registered.
void Orvane::setOrvaneRewardListener(OrvaneRewardListener* listener) {
    adcalls::note("Orvane::setOrvaneRewardListener");
    orvaneRewardListener = listener;
}

// Clears whichever listener is registered, even one set by another screen.
void Orvane::removeOrvaneRewardListener() {
    adcalls::note("Orvane::removeOrvaneRewardListener");
    orvaneRewardListener = nullptr;
}
