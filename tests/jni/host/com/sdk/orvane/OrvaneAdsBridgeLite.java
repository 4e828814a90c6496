package com.sdk.orvane;

import com.zindle.hosttest.HostLog;

/**
 * An older SDK bridge: no icon ad at all, and a banner height that takes an
 * argument, so neither matches what the game looks up.
 */
public final class OrvaneAdsBridgeLite {
    private static final String NAME = "OrvaneAdsBridgeLite";

    private OrvaneAdsBridgeLite() {}

    public static void bannerAdTop() { HostLog.record(NAME, "bannerAdTop"); }
    public static void hideBanner() { HostLog.record(NAME, "hideBanner"); }
    public static String isLoadinterstitialAd() {
        HostLog.record(NAME, "isLoadinterstitialAd");
        return "YES";
    }
    public static String bannerHeight(int unused) {
        HostLog.record(NAME, "bannerHeight", unused);
        return "168";
    }
}
