// A rewarded-video listener that counts what reached it.
#pragma once

#include "ads/OrvaneRewardListener.h"

struct CountingRewardListener : OrvaneRewardListener {
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
    int loaded = 0, failed = 0, earned = 0;
};
