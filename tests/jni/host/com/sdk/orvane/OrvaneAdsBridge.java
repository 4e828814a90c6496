package com.sdk.orvane;

import com.zindle.hosttest.HostLog;

/** Stands in for the ad SDK's bridge class: records each call. */
public final class OrvaneAdsBridge {
    private static final String NAME = "OrvaneAdsBridge";

    private OrvaneAdsBridge() {}

    public static void bannerAdTop() { HostLog.record(NAME, "bannerAdTop"); }
    public static void bannerAdBottom() { HostLog.record(NAME, "bannerAdBottom"); }
    public static void hideBanner() { HostLog.record(NAME, "hideBanner"); }
    public static void interstitialAd() { HostLog.record(NAME, "interstitialAd"); }
    public static void RewardVideoAD() { HostLog.record(NAME, "RewardVideoAD"); }
    public static void moreApps() { HostLog.record(NAME, "moreApps"); }
    public static void AppOpenAD() { HostLog.record(NAME, "AppOpenAD"); }
    public static void ShowAlertAD() { HostLog.record(NAME, "ShowAlertAD"); }
    public static void showRectangleBanner(int position) {
        HostLog.record(NAME, "showRectangleBanner", position);
    }
    public static void rectangleBannerHide() { HostLog.record(NAME, "rectangleBannerHide"); }
    public static void showIconAd(int left, int top, int width, int height) {
        HostLog.record(NAME, "showIconAd", left, top, width, height);
    }
    public static String isIconLoaded() { return answered("isIconLoaded"); }
    public static String isLoadinterstitialAd() { return answered("isLoadinterstitialAd"); }
    public static String isAlertLoaded() { return answered("isAlertLoaded"); }
    public static String bannerHeight() { return answered("bannerHeight"); }

    private static String answered(String method) {
        HostLog.record(NAME, method);
        return HostLog.answerFor(method);
    }
}
