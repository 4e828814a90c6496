package com.sdk.orvane;

/** The SDK's rewarded-ad class as far as the game's library sees it. */
public final class OrvaneRewardedAdmob {
    public native void OrvaneOnRewardADLoaded();
    public native void OrvaneOnRewardAdFailedToLoad();
    public native void OrvaneOnUserEarnedReward();
}
