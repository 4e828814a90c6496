// What a screen that offers rewarded videos implements. The host's three
// reward callbacks reach the one registered listener (orvaneRewardListener).
#pragma once

class OrvaneRewardListener {
  public:
    // Declared first so they keep the first three slots of the table.
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

    // A listener that goes away while registered takes its registration with
    // it, so a late callback never reaches a dead screen.
    virtual ~OrvaneRewardListener();
};
