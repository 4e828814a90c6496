// What the host's three rewarded-video callbacks do. The exported JNI
// functions, the simulated SDK and scripts all come through here, on the
// engine's main thread.
#pragma once

// A video is ready: unlocks for good (LockManage), then tells the listener.
void onRewardAdLoadedFromHost();
void onRewardAdFailedToLoadFromHost();
void onUserEarnedRewardFromHost();
