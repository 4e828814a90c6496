package com.zindle.dentist;

import com.zindle.hosttest.HostLog;

/** Stands in for the native-ad class. */
public final class OrvaneNative {
    private static final String NAME = "OrvaneNative";

    private OrvaneNative() {}

    public static void showNativeAds() { HostLog.record(NAME, "showNativeAds"); }
    public static void hideNativeAds() { HostLog.record(NAME, "hideNativeAds"); }
}
