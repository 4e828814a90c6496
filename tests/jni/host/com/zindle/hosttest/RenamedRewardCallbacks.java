package com.zindle.hosttest;

/** A rewarded-ad class under another name, its natives bound at run time. */
public final class RenamedRewardCallbacks {
    public native void OrvaneOnRewardADLoaded();
    public native void OrvaneOnRewardAdFailedToLoad();
    public native void OrvaneOnUserEarnedReward();

    /** Calls the native callback named by `which`: loaded, failed or earned. */
    public static void fire(String which) {
        RenamedRewardCallbacks host = new RenamedRewardCallbacks();
        switch (which) {
            case "loaded" -> host.OrvaneOnRewardADLoaded();
            case "failed" -> host.OrvaneOnRewardAdFailedToLoad();
            case "earned" -> host.OrvaneOnUserEarnedReward();
            default -> throw new IllegalArgumentException(which);
        }
    }
}
