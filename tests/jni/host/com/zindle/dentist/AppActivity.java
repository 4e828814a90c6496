package com.zindle.dentist;

import com.zindle.hosttest.HostLog;

/** Stands in for the host activity's static services. */
public final class AppActivity {
    private static final String NAME = "AppActivity";

    private AppActivity() {}

    public static void Review_Popup() { HostLog.record(NAME, "Review_Popup"); }
    public static void AppOpenMethod() { HostLog.record(NAME, "AppOpenMethod"); }
    public static void firebaseEvent(String name) {
        HostLog.record(NAME, "firebaseEvent", "[" + name + "]", name.length());
    }
    public static void showSponsorAdsMethod() { HostLog.record(NAME, "showSponsorAdsMethod"); }
    public static void showVideoSponsorAdsMethod() {
        HostLog.record(NAME, "showVideoSponsorAdsMethod");
    }
    public static String Show_Level_call(int level) {
        HostLog.record(NAME, "Show_Level_call", level);
        return HostLog.answerFor("Show_Level_call");
    }
}
