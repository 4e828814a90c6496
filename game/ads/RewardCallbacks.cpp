// The reward callbacks reach the registered listener, if there is one.
#include "ads/RewardCallbacks.h"

#include "ads/OrvaneRewardListener.h"
#include "shell/GameState.h"

void onRewardAdLoadedFromHost() {
    LockManage = true;
    if (orvaneRewardListener) orvaneRewardListener->onRewardAdLoaded();
}

void onRewardAdFailedToLoadFromHost() {
    if (orvaneRewardListener) orvaneRewardListener->onRewardAdFailedToLoad();
}

void onUserEarnedRewardFromHost() {
    if (orvaneRewardListener) orvaneRewardListener->onUserEarnedReward();
}
