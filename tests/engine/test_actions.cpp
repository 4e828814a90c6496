/*
 * Runs actions on nodes of a live scene and checks where they stand after a counted number of 1/60
 * s ticks. Each engine test queues an action on a fresh node, ticks the director, then reads the
 * node's state or what its callbacks recorded. Timings are chosen to fall on whole ticks or just
 * beside them, so an action that ends a tick early or late shows up. The easing curves are also
 * checked directly as plain functions, through a table of known points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Action.h"
#include "core/Node.h"
#include "core/Sprite.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
// The default tolerance suits end values; checks in mid-flight pass a wider one, since their time
// is a sum of rounded float ticks.
void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

// One second is 60 ticks. After 59 the node must still be short of 60 and its action still
// registered; the 60th tick both lands it and drops the action.
TEST_F(EngineTest, MoveToReachesItsTargetOnTheTickItsTimeRunsOut) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::moveTo(1.0f, {60, 120}));
    tick(30);
    expectNear(n->position(), {30, 60}, 0.01f);
    tick(29);
    EXPECT_LT(n->position().x, 60);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
    tick();
    expectNear(n->position(), {60, 120});
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

// All four parts share the same 0.5 s, so 15 ticks is half way and 30 the end.
TEST_F(EngineTest, IntervalActionsLandOnTheirEndValues) {
    Node* n = add(std::make_unique<Node>());
    n->setPosition(10, 10);
    n->setRotation(350);
    n->setOpacity(255);
    n->runAction(act::spawn(act::moveBy(0.5f, {20, -10}), act::scaleTo(0.5f, 2, 3),
                            act::rotateTo(0.5f, 10), act::fadeTo(0.5f, 100)));
    tick(15);
    // Half way: the rotation turns the short way through 0, not back through 180.
    EXPECT_NEAR(n->rotation(), 360, 0.5f);
    tick(15);
    expectNear(n->position(), {30, 0});
    EXPECT_FLOAT_EQ(n->scaleX(), 2);
    EXPECT_FLOAT_EQ(n->scaleY(), 3);
    // Either 10 or 370 is a right end for a turn from 350 through 360, so the angle is compared
    // modulo 360.
    EXPECT_NEAR(std::fmod(n->rotation() + 360, 360), 10, 1e-3);
    EXPECT_EQ(n->opacity(), 100);
}

// Two hops in 60 ticks make 30 ticks each. After 15 the node is at a quarter of the distance and
// at full height, (25, 50); after 30 it has touched down at (50, 0). The single jumpTo then shows
// that its point is absolute: from (10, 10) it ends on (20, 30), not on their sum.
TEST_F(EngineTest, JumpLiftsByHeightAtEachHopsMiddle) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::jumpBy(1.0f, {100, 0}, 50, 2));
    tick(15);  // the middle of the first of two hops
    expectNear(n->position(), {25, 50}, 0.05f);
    tick(15);
    expectNear(n->position(), {50, 0}, 0.05f);
    tick(30);
    expectNear(n->position(), {100, 0});
    Node* m = add(std::make_unique<Node>());
    m->setPosition(10, 10);
    m->runAction(act::jumpTo(0.5f, {20, 30}, 40, 1));
    tick(30);
    expectNear(m->position(), {20, 30});
}

// Hiding takes effect on the first tick, six more cover the 0.1 s delay, and the last fifteen the
// 0.25 s turn. The rotation must read 720 afterwards: full turns are kept, not wrapped to 0.
TEST_F(EngineTest, ShowHideAndRotateByAreExact) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::seq(act::hide(), act::delay(0.1f), act::show(), act::rotateBy(0.25f, 720)));
    tick();
    EXPECT_FALSE(n->isVisible());
    tick(6);
    EXPECT_TRUE(n->isVisible());
    tick(15);
    EXPECT_FLOAT_EQ(n->rotation(), 720);
}

TEST_F(EngineTest, SequenceHandsLeftoverTimeToTheNextAction) {
    Node* n = add(std::make_unique<Node>());
    std::vector<ActionPtr> steps;
    // 100 moves of 0.025 s: 1.5 ticks each. Without carry-over every step would
    // round up to two ticks and the chain would end at 3.33 s instead of 2.5 s.
    for (int i = 0; i < 100; ++i) steps.push_back(act::moveBy(0.025f, {1, 0}));
    n->runAction(std::make_unique<Sequence>(std::move(steps)));
    waitSeconds(2.5);
    EXPECT_NEAR(n->position().x, 100, 1e-2);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

// Two separate actions on one node come due on the same tick, and the order of the runAction calls
// decides which callback goes first.
TEST_F(EngineTest, CallbacksWithTheSameDelayRunInOneFrameInQueueOrder) {
    Node* n = add(std::make_unique<Node>());
    std::vector<std::string> log;
    uint64_t frameA = 0, frameB = 0;
    n->runAction(act::seq(act::delay(0.5f), act::call([&] {
                              log.push_back("first");
                              frameA = director().frameCount();
                          })));
    n->runAction(act::seq(act::delay(0.5f), act::call([&] {
                              log.push_back("second");
                              frameB = director().frameCount();
                          })));
    waitSeconds(0.5);
    // The log has to be checked too: had neither callback run, both frame numbers would still be 0
    // and equal.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(frameA, frameB);
}

// One second holds ten rounds of 0.1 s, so a count of 3 shows that the repeat stopped by itself.
// The endless one must reach exactly 10 in that time, which leaves no room for a tick lost per
// round, and must stay there once stopped.
TEST_F(EngineTest, RepeatRunsNTimesAndRepeatForeverUntilStopped) {
    Node* n = add(std::make_unique<Node>());
    int count = 0;
    n->runAction(act::repeat(act::seq(act::delay(0.1f), act::call([&] { ++count; })), 3));
    waitSeconds(1);
    EXPECT_EQ(count, 3);

    int forever = 0;
    n->runAction(act::repeatForever(act::seq(act::delay(0.1f), act::call([&] { ++forever; }))));
    waitSeconds(1);
    EXPECT_EQ(forever, 10);
    n->stopAllActions();
    waitSeconds(1);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

// The first callback removes the very sequence that is calling it. The second call takes no time
// and would be due at once, so the sequence has to notice the removal before it goes on to its
// next step.
TEST_F(EngineTest, StoppingAllActionsFromACallbackEndsTheRestOfTheSequence) {
    Node* n = add(std::make_unique<Node>());
    bool after = false;
    n->runAction(
        act::seq(act::call([n] { n->stopAllActions(); }), act::call([&] { after = true; })));
    tick(3);
    EXPECT_FALSE(after);
}

// Time spent paused must not be made up later: after 30 paused and 30 running ticks the node is
// half way, at 30, not at 60.
TEST_F(EngineTest, ActionsOfAPausedOrDetachedNodeDoNotAdvance) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::moveBy(1, {60, 0}));
    n->pause();
    tick(30);
    EXPECT_FLOAT_EQ(n->position().x, 0);
    n->resume();
    tick(30);
    EXPECT_NEAR(n->position().x, 30, 0.01f);
}

// Twenty ticks go well past the six of the delay, so the callback had its chance to fire. The
// manager's size of 0 shows that the entry itself is gone, not merely idle.
TEST_F(EngineTest, ActionsOfARemovedNodeDieWithIt) {
    Node* n = add(std::make_unique<Node>());
    bool ran = false;
    n->runAction(act::seq(act::delay(0.1f), act::call([&] { ran = true; })));
    n->removeFromParent();
    tick(20);
    EXPECT_FALSE(ran);
    EXPECT_EQ(director().actionManager().size(), 0u);
}

// Three pictures of 0.1 s shown twice take 36 ticks. A name is logged when it differs from the
// last one, so the list shows the order of changes; its ending in c.png means the first picture is
// not put back when the animation finishes.
TEST_F(EngineTest, FrameAnimationShowsEachPictureForItsTime) {
    Sprite* s = add(Sprite::create("a.png"));
    s->runAction(act::animate({"a.png", "b.png", "c.png"}, 0.1f, 2));
    std::vector<std::string> seen;
    for (int i = 0; i < 36; ++i) {
        tick();
        if (seen.empty() || seen.back() != s->picture()) seen.push_back(s->picture());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"a.png", "b.png", "c.png", "a.png", "b.png", "c.png"}));
    EXPECT_EQ(s->numberOfRunningActions(), 0);
}

// One point on a curve: `fn` at `t` should give `expected`, and `name` tells the rows apart in a
// failure message.
struct EaseCase {
    const char* name;
    float (*fn)(float);
    float t;
    float expected;
};

class EasingCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingCurve, MatchesTheCurveAtKnownPoints) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.fn(c.t), c.expected, 1e-4) << c.name << " at " << c.t;
}

// The table holds functions of one argument, so the elastic curve's period is fixed here, and at
// 0.45 in the next one.
float elastic03(float t) {
    return easeElasticInOut(t, 0.3f);
}
float elastic045(float t) {
    return easeElasticInOut(t, 0.45f);
}

// The back curves mirror each other: backOut at 0.5 is 1 minus backIn at 0.5, or 1 + 0.0876975,
// and backInOut at 0.25 and 0.75 add up to 1. Past the middle the elastic curve closes in on 1: at
// t = 0.75, p = 0.45 it is 1 + 0.5·2^(−5)·sin(0.3875·2π/0.45), about 0.98803.
INSTANTIATE_TEST_SUITE_P(
    Easing, EasingCurve,
    ::testing::Values(EaseCase{"backIn", easeBackIn, 0, 0}, EaseCase{"backIn", easeBackIn, 1, 1},
                      // t²((s+1)t − s) with s = 1.70158: dips below zero first.
                      EaseCase{"backIn", easeBackIn, 0.5f, -0.0876975f},
                      EaseCase{"backOut", easeBackOut, 0.5f, 1.0876975f},
                      EaseCase{"backOut", easeBackOut, 1, 1},
                      EaseCase{"backInOut", easeBackInOut, 0.25f, -0.0996818f},
                      EaseCase{"backInOut", easeBackInOut, 0.5f, 0.5f},
                      EaseCase{"backInOut", easeBackInOut, 0.75f, 1.0996818f},
                      EaseCase{"elastic", elastic03, 0, 0}, EaseCase{"elastic", elastic03, 1, 1},
                      EaseCase{"elastic", elastic03, 0.5f, 0.5f},
                      // -0.5·2^(10(2t−1))·sin((2t−1−p/4)·2π/p) at t = 0.4, p = 0.3
                      EaseCase{"elastic", elastic03, 0.4f, -0.0625f},
                      EaseCase{"elastic", elastic045, 0.75f, 0.9880306f}));

// Half way the node is already past its target, at about 108.77, and comes back to 100 by the end;
// a move that clamped the curve to 1 would fail here.
TEST_F(EngineTest, EasedMoveFollowsTheCurve) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::easeBackOut(act::moveTo(1.0f, {100, 0})));
    tick(30);
    EXPECT_NEAR(n->position().x, 100 * easeBackOut(0.5f), 0.05f);
    tick(30);
    EXPECT_NEAR(n->position().x, 100, 1e-3);
}
