// The exported rewarded-video callbacks.
#include "android/RewardNatives.h"

#include "ads/RewardCallbacks.h"

extern "C" {

// Forwards three rewarded-video events from Java to the game's own handlers, dropping the JNI
// environment and object because the handlers take no arguments. The VM can find these functions
// by their exported names when the class has the default path. For a class elsewhere,
// registerRewardCallbacks binds the same functions through a table, so both routes end in the same
// handlers.
JNIEXPORT void JNICALL Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardADLoaded(JNIEnv*,
                                                                                      jobject) {
    onRewardAdLoadedFromHost();
}

JNIEXPORT void JNICALL
Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    onRewardAdFailedToLoadFromHost();
}

JNIEXPORT void JNICALL Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnUserEarnedReward(JNIEnv*,
                                                                                        jobject) {
    onUserEarnedRewardFromHost();
}

}  // extern "C"

bool registerRewardCallbacks(JNIEnv* env, const char* classPath) {
    // FindClass must not be called while an exception is pending, so such a call is refused before
    // the class is looked up.
    if (!env || !classPath || env->ExceptionCheck()) return false;
    jclass cls = env->FindClass(classPath);
    if (env->ExceptionCheck() || !cls) {
        env->ExceptionClear();
        return false;
    }
    // Arrays rather than literals, because the JNI specification declares the name and signature
    // fields as char*, to which C++ does not convert a string literal.
    char voidSig[] = "()V";
    char loaded[] = "OrvaneOnRewardADLoaded";
    char failed[] = "OrvaneOnRewardAdFailedToLoad";
    char earned[] = "OrvaneOnUserEarnedReward";
    const JNINativeMethod methods[] = {
        {loaded, voidSig,
         reinterpret_cast<void*>(&Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardADLoaded)},
        {failed, voidSig,
         reinterpret_cast<void*>(
             &Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnRewardAdFailedToLoad)},
        {earned, voidSig,
         reinterpret_cast<void*>(
             &Java_com_sdk_orvane_OrvaneRewardedAdmob_OrvaneOnUserEarnedReward)},
    };
    // The count must match the table above. A method the class lacks raises NoSuchMethodError, so
    // the return code and the exception are both checked.
    const jint rc = env->RegisterNatives(cls, methods, 3);
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return rc == JNI_OK && !thrown;
}
