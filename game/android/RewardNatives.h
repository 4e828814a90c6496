// The rewarded-video callbacks the host calls on its rewarded-ad class. They
// are exported under the SDK's default class name; a host whose class lives
// elsewhere registers them on its own class instead.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardADLoaded(JNIEnv*,
                                                                                      jobject);
JNIEXPORT void JNICALL
Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardAdFailedToLoad(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnUserEarnedReward(JNIEnv*,
                                                                                        jobject);
}

// Binds the three native methods ("()V" each) of the class at `classPath`
// (hostSettings().rewardCallbackClass, say) to the callbacks. False when the
// class or one of its methods is missing; no exception is left pending.
bool registerRewardCallbacks(JNIEnv* env, const char* classPath);
