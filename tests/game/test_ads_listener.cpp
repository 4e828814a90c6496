// The one rewarded-video listener: registration, removal, a listener that is
// destroyed while registered, and the three host callbacks.
#include <array>
#include <memory>

#include "AdsFixture.h"
#include "CountingRewardListener.h"
#include "ads/Orvane.h"
#include "ads/RewardCallbacks.h"

namespace {

using adstest::AdsTest;

using CountingListener = CountingRewardListener;

// There is one place for a listener, so registering a second one replaces the first instead of
// adding to it.
TEST_F(AdsTest, TheLastRegisteredListenerIsTheOneThatHears) {
    CountingListener first, second;
    Orvane::setOrvaneRewardListener(&first);
    Orvane::setOrvaneRewardListener(&second);
    EXPECT_EQ(orvaneRewardListener, &second);
    onUserEarnedRewardFromHost();
    EXPECT_EQ(first.earned, 0);
    EXPECT_EQ(second.earned, 1);
}

TEST_F(AdsTest, ARemovedListenerHearsNothing) {
    CountingListener l;
    Orvane::setOrvaneRewardListener(&l);
    Orvane::removeOrvaneRewardListener();
    EXPECT_EQ(orvaneRewardListener, nullptr);
    // All three callbacks run with no listener registered, so each has to check for null first.
    onRewardAdLoadedFromHost();
    onRewardAdFailedToLoadFromHost();
    onUserEarnedRewardFromHost();
    EXPECT_EQ(l.loaded + l.failed + l.earned, 0);
}

TEST_F(AdsTest, EachCallbackReachesItsOwnListenerOperation) {
    CountingListener l;
    Orvane::setOrvaneRewardListener(&l);
    onRewardAdLoadedFromHost();
    // The order is loaded, failed, earned. Comparing all three at once also catches a callback
    // that reaches a second operation.
    EXPECT_EQ((std::array{l.loaded, l.failed, l.earned}), (std::array{1, 0, 0}));
    onRewardAdFailedToLoadFromHost();
    EXPECT_EQ((std::array{l.loaded, l.failed, l.earned}), (std::array{1, 1, 0}));
    onUserEarnedRewardFromHost();
    onUserEarnedRewardFromHost();
    EXPECT_EQ((std::array{l.loaded, l.failed, l.earned}), (std::array{1, 1, 2}));
}

// The unlock belongs to the callback itself and not to the listener, so it happens with nobody
// registered.
TEST_F(AdsTest, OnlyTheLoadedCallbackUnlocksAndItUnlocksWithoutAListener) {
    onUserEarnedRewardFromHost();
    onRewardAdFailedToLoadFromHost();
    EXPECT_FALSE(LockManage);
    onRewardAdLoadedFromHost();
    EXPECT_TRUE(LockManage);
    EXPECT_EQ(orvaneRewardListener, nullptr);
}

TEST_F(AdsTest, TheListenerAlreadySeesTheUnlockWhenToldOfTheLoadedVideo) {
    struct Checking : CountingListener {
        // Copies the flag at the moment of the callback; reading it afterwards could not tell
        // whether the unlock came before or after the listener was told.
        void onRewardAdLoaded() override { unlockedWhenTold = LockManage; }
        bool unlockedWhenTold = false;
    } l;
    Orvane::setOrvaneRewardListener(&l);
    onRewardAdLoadedFromHost();
    EXPECT_TRUE(l.unlockedWhenTold);
}

TEST_F(AdsTest, ADestroyedListenerTakesItsRegistrationWithIt) {
    auto l = std::make_unique<CountingListener>();
    Orvane::setOrvaneRewardListener(l.get());
    // Destroying the listener has to clear the global pointer to it, with no call to
    // removeOrvaneRewardListener().
    l.reset();
    EXPECT_EQ(orvaneRewardListener, nullptr);
    onUserEarnedRewardFromHost();  // must not reach freed memory (ASan build)
}

// A listener may clear the registration only if it is the registered one. Clearing it regardless
// would silence `kept` as soon as `passing` goes.
TEST_F(AdsTest, DestroyingAnUnregisteredListenerLeavesTheRegisteredOne) {
    CountingListener kept;
    Orvane::setOrvaneRewardListener(&kept);
    { CountingListener passing; }
    EXPECT_EQ(orvaneRewardListener, &kept);
    onUserEarnedRewardFromHost();
    EXPECT_EQ(kept.earned, 1);
}

TEST_F(AdsTest, RegistrationMakesNoHostCallsAndSendsNoCallbacks) {
    CountingListener l;
    Orvane::setOrvaneRewardListener(&l);
    Orvane::removeOrvaneRewardListener();
    EXPECT_TRUE(host->calls().empty());
    // Setting or removing a listener does not replay earlier events to it.
    EXPECT_EQ(l.loaded + l.failed + l.earned, 0);
}

}  // namespace
