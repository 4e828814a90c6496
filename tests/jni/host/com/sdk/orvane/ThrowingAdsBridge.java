package com.sdk.orvane;

import com.zindle.hosttest.HostLog;

/** A bridge whose every method is reached and then throws. */
public final class ThrowingAdsBridge {
    private static final String NAME = "ThrowingAdsBridge";

    private ThrowingAdsBridge() {}

    public static void bannerAdTop() {
        HostLog.record(NAME, "bannerAdTop");
        throw new IllegalStateException("no banner today");
    }
    public static void showIconAd(int left, int top, int width, int height) {
        HostLog.record(NAME, "showIconAd", left, top, width, height);
        throw new IllegalArgumentException("bad box");
    }
    public static String isLoadinterstitialAd() {
        HostLog.record(NAME, "isLoadinterstitialAd");
        throw new IllegalStateException("not ready");
    }
    public static String bannerHeight() {
        HostLog.record(NAME, "bannerHeight");
        throw new ArithmeticException("no height");
    }
}
