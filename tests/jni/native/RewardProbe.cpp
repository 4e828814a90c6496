// Test-only natives for com.zindle.hosttest.RewardProbe, built into the same
// shared library as the exported reward callbacks: a counting listener and a
// look at LockManage.
#include <jni.h>

#include <memory>

#include "ads/Orvane.h"
#include "shell/GameState.h"

namespace {

struct CountingListener : OrvaneRewardListener {
    void onRewardAdLoaded() override { ++counts[0]; }
    void onRewardAdFailedToLoad() override { ++counts[1]; }
    void onUserEarnedReward() override { ++counts[2]; }
    jint counts[3] = {0, 0, 0};
};

std::unique_ptr<CountingListener> listener;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zindle_hosttest_RewardProbe_installListener(JNIEnv*, jclass) {
    listener = std::make_unique<CountingListener>();
    Orvane::setOrvaneRewardListener(listener.get());
}

JNIEXPORT void JNICALL Java_com_zindle_hosttest_RewardProbe_removeListener(JNIEnv*, jclass) {
    Orvane::removeOrvaneRewardListener();
}

JNIEXPORT jintArray JNICALL Java_com_zindle_hosttest_RewardProbe_counts(JNIEnv* env, jclass) {
    const jint none[3] = {0, 0, 0};
    jintArray out = env->NewIntArray(3);
    if (out) env->SetIntArrayRegion(out, 0, 3, listener ? listener->counts : none);
    return out;
}

JNIEXPORT jboolean JNICALL Java_com_zindle_hosttest_RewardProbe_lockManage(JNIEnv*, jclass) {
    return LockManage ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
