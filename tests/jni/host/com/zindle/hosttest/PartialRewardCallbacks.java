package com.zindle.hosttest;

/** A rewarded-ad class that lacks the earned-reward callback. */
public final class PartialRewardCallbacks {
    public native void OrvaneOnRewardADLoaded();
    public native void OrvaneOnRewardAdFailedToLoad();
}
