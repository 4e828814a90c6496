// The in-house ad SDK as the game sees it: banners, interstitials, rewarded
// videos, the more-games page, the icon ad, the overlay and app-open ads and
// the rectangle banner, each one static call on the SDK's bridge class.
#pragma once

#include "ads/OrvaneRewardListener.h"

class Orvane {
  public:
    // Passed to the host as its integer value; the exit pop-up uses 1.
    enum rectangleBannerPostion {
        RECTANGLE_BANNER_TOP = 0,
        RECTANGLE_BANNER_CENTER = 1,
        RECTANGLE_BANNER_BOTTOM = 2,
    };

    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRewardAds();
    static void showMoreApps();
    static void showAppOpenAD();
    static void ShowOverlayAD();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();

    // (x, y) is the centre and w × h the size of a box in design points.
    static void showIconAd(float x, float y, float w, float h);
    // A zero-size box at design point (0, 0): how the host is told to hide.
    static void hideIconAd();

    // True exactly when the host answers "YES"; no host means not loaded.
    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();
    // The top banner's height in device pixels; 0 when the host does not say.
    static int getBannerHeight();

    // One listener at a time; the previous one is forgotten, not told.
    static void setOrvaneRewardListener(OrvaneRewardListener* listener);
    static void removeOrvaneRewardListener();
};
