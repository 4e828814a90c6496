/*
 * Checks callbacks that nodes schedule: one-shot, repeating and every-frame ones. Each test adds
 * nodes through the fixture, schedules lambdas that write to local variables, moves time on with
 * tick() or waitSeconds() and then reads what was recorded. The node and the key together identify
 * a schedule, and its life is tied to that node: it pauses with it and goes when the node or its
 * scene goes. A tick is a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace eng;
using eng::testing::EngineTest;

TEST_F(EngineTest, PendingOneShotIsNotAddedTwiceAndKeepsItsTime) {
    Node* n = add(std::make_unique<Node>());
    std::vector<double> fired;
    auto once = [&] { fired.push_back(director().totalTime()); };
    n->scheduleOnce("touch_manage", once, 1.0f);
    // Half the delay has passed here. If the second call restarted the timer, the callback would
    // fire at 1.5 instead of 1.0.
    tick(30);
    n->scheduleOnce("touch_manage", once, 1.0f);  // still pending: ignored
    waitSeconds(2);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 1.0, 1e-3);
    // Once it has fired, the same key can be scheduled again.
    n->scheduleOnce("touch_manage", once, 0.5f);
    waitSeconds(1);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(EngineTest, DifferentKeysAndDifferentTargetsAreSeparateSchedules) {
    Node* a = add(std::make_unique<Node>());
    Node* b = add(std::make_unique<Node>());
    int count = 0;
    a->scheduleOnce(
        "x", [&] { ++count; }, 0.1f);
    a->scheduleOnce(
        "y", [&] { ++count; }, 0.1f);
    b->scheduleOnce(
        "x", [&] { ++count; }, 0.1f);
    waitSeconds(0.2);
    EXPECT_EQ(count, 3);
}

TEST_F(EngineTest, RepeatingScheduleFiresEveryIntervalWithoutDrift) {
    Node* n = add(std::make_unique<Node>());
    std::vector<double> times;
    n->schedule(
        "GetBannerHeight", [&](float) { times.push_back(director().totalTime()); }, 1.0f);
    waitSeconds(10);
    ASSERT_EQ(times.size(), 10u);
    // An error made in each interval would add up over ten firings, so the last time is the one
    // that shows drift.
    EXPECT_NEAR(times.back(), 10.0, 1e-3);
    n->unschedule("GetBannerHeight");
    waitSeconds(2);
    EXPECT_EQ(times.size(), 10u);
}

TEST_F(EngineTest, EveryFrameScheduleGetsTheTickLength) {
    Node* n = add(std::make_unique<Node>());
    float total = 0;
    int calls = 0;
    n->schedule("update", [&](float dt) {
        total += dt;
        ++calls;
    });
    tick(60);
    EXPECT_EQ(calls, 60);
    EXPECT_NEAR(total, 1.0f, 1e-4);
}

TEST_F(EngineTest, SchedulesPauseAndResumeWithTheirTarget) {
    Node* n = add(std::make_unique<Node>());
    bool fired = false;
    n->scheduleOnce(
        "later", [&] { fired = true; }, 0.5f);
    n->pause();
    // Twice the delay passes while paused. None of the 0.5 s had elapsed before the pause, so
    // after resume() the whole delay is still to be waited.
    waitSeconds(1);
    EXPECT_FALSE(fired);
    n->resume();
    waitSeconds(0.5);
    EXPECT_TRUE(fired);
}

TEST_F(EngineTest, AOneShotMayScheduleItselfAgain) {
    Node* n = add(std::make_unique<Node>());
    int count = 0;
    // Needs a named std::function because the body passes itself on. It captures itself by
    // reference, so it must outlive the last firing.
    std::function<void()> again = [&] {
        if (++count < 3) n->scheduleOnce("again", again, 0.1f);
    };
    n->scheduleOnce("again", again, 0.1f);
    waitSeconds(1);
    EXPECT_EQ(count, 3);
}

TEST_F(EngineTest, EverythingOfATargetGoesWithIt) {
    Node* n = add(std::make_unique<Node>());
    bool fired = false;
    n->scheduleOnce(
        "later", [&] { fired = true; }, 0.1f);
    // With interval 0 this would fire on the very first tick if it survived the removal.
    n->schedule(
        "tick", [&](float) { fired = true; }, 0.0f);
    n->removeFromParent();
    waitSeconds(1);
    EXPECT_FALSE(fired);
    EXPECT_EQ(director().scheduler().size(), 0u);
}

TEST_F(EngineTest, DelayedCallbackOfAReplacedSceneNeverRuns) {
    bool fired = false;
    scene->scheduleOnce(
        "later", [&] { fired = true; }, 0.5f);
    director().replaceScene(std::make_unique<Scene>("Next"));
    waitSeconds(1);
    EXPECT_FALSE(fired);
}

TEST_F(EngineTest, OneShotsWithTheSameDelayRunInOneFrameInTheOrderAddedAfterActions) {
    Node* n = add(std::make_unique<Node>());
    std::vector<std::string> ran;
    std::vector<uint64_t> frames;
    auto note = [&](const std::string& name) {
        ran.push_back(name);
        frames.push_back(director().frameCount());
    };
    for (const char* name : {"first", "second", "third"})
        n->runAction(act::seq(act::delay(0.5f), act::call([&note, name] { note(name); })));
    // Keys out of their sorted order, so an order by key would show.
    for (const char* key : {"zeta", "alpha", "mid"})
        n->scheduleOnce(
            key, [&note, key] { note(key); }, 0.5f);
    waitSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "zeta", "alpha", "mid"}));
    ASSERT_EQ(frames.size(), 6u);
    // Equal frame numbers prove that all six ran in one tick, so the order above is not just a
    // matter of different times.
    for (const uint64_t frame : frames) EXPECT_EQ(frame, frames.front());
}
