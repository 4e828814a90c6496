// The reward callbacks bound by hand to a rewarded-ad class under another
// name, as a host with its own package would need.
#include <string>

#include "../game/CountingRewardListener.h"
#include "JvmFixture.h"
#include "ads/Orvane.h"
#include "android/RewardNatives.h"
#include "shell/GameState.h"

namespace {

using jnitest::JvmTest;

// An ASSERT in here ends only this helper, so the test goes on after a failed fire. A native
// method that was never bound would show up as a thrown UnsatisfiedLinkError.
void fire(const char* which) {
    JNIEnv* env = jnitest::env();
    jclass cls = env->FindClass("com/zindle/hosttest/RenamedRewardCallbacks");
    ASSERT_NE(cls, nullptr);
    jmethodID fireId = env->GetStaticMethodID(cls, "fire", "(Ljava/lang/String;)V");
    jstring name = env->NewStringUTF(which);
    env->CallStaticVoidMethod(cls, fireId, name);
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionDescribe();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
    ASSERT_FALSE(thrown) << which;
}

TEST_F(JvmTest, CallbacksBoundToARenamedClassReachTheListener) {
    // Binding has to come first, as the Java class can't call its native methods until they are
    // registered.
    ASSERT_TRUE(
        registerRewardCallbacks(jnitest::env(), "com/zindle/hosttest/RenamedRewardCallbacks"));
    CountingRewardListener listener;
    Orvane::setOrvaneRewardListener(&listener);
    fire("loaded");
    fire("failed");
    fire("earned");
    fire("earned");
    EXPECT_TRUE(LockManage);
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.earned, 2);
    // The listener lives on this stack frame and was handed over by address, so it must be removed
    // before the test returns.
    Orvane::removeOrvaneRewardListener();
}

TEST_F(JvmTest, BindingFailsQuietlyForAMissingClassOrMethod) {
    // Three ways to fail: a class that lacks part of what is bound, a class that doesn't exist and
    // a null name. Each returns false with no Java exception left pending.
    EXPECT_FALSE(
        registerRewardCallbacks(jnitest::env(), "com/zindle/hosttest/PartialRewardCallbacks"));
    EXPECT_FALSE(registerRewardCallbacks(jnitest::env(), "com/nowhere/NoSuchCallbacks"));
    EXPECT_FALSE(registerRewardCallbacks(jnitest::env(), nullptr));
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
}

}  // namespace
