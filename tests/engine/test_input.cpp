/*
 * Sends touches and keys through the director and checks which listeners hear them, and in what
 * order. The tests build nodes in the fixture's scene, and most of them attach listeners that
 * write into one shared log and then compare the whole log, so an extra call fails as surely as a
 * missing one. A listener's answer to the began phase decides whether it hears the rest of that
 * touch. Tests that push, pop or remove something call tick before the next input, because such
 * changes take hold there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Input.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
// The listeners keep a pointer to their Recorder, so it must not be moved or copied after attach
// and must outlive the last touch sent to them.
struct Recorder {
    std::vector<std::string> log;
    // `claims` is what the listener answers to began; `swallow` only sets the listener's flag. The
    // node takes ownership of the listener.
    TouchListener* attach(Node* node, const std::string& name, bool claims, bool swallow) {
        auto l = std::make_unique<TouchListener>();
        l->swallow = swallow;
        l->onBegan = [this, name, claims](const Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        // The cast to int keeps entries short: x = 7 is logged as "moved 7", not "moved 7.000000".
        l->onMoved = [this, name](const Touch& t) {
            log.push_back(name + ":moved " + std::to_string(static_cast<int>(t.location.x)));
        };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        l->onCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        return node->addTouchListener(std::move(l));
    }
};
}  // namespace

// The nodes are added out of z order, so the log proves sorting by z (5, 1, 0) and not by
// insertion. "high" answers false to began and therefore gets neither the move nor the end.
TEST_F(EngineTest, TouchesGoTopMostFirstAndClaimersGetMovesAndEnd) {
    Recorder r;
    Node* low = add(std::make_unique<Node>(), 0);
    Node* high = add(std::make_unique<Node>(), 5);
    Node* mid = add(std::make_unique<Node>(), 1);
    r.attach(low, "low", true, false);
    r.attach(high, "high", false, false);
    r.attach(mid, "mid", true, false);
    director().touch(TouchPhase::Began, {1, 1});
    director().touch(TouchPhase::Moved, {7, 1});
    director().touch(TouchPhase::Ended, {7, 1});
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"high:began", "mid:began", "low:began", "mid:moved 7",
                                        "low:moved 7", "mid:ended", "low:ended"}));
}

// "low" would claim the touch if asked, so its absence from the log shows that the swallowing
// claim above stopped the search.
TEST_F(EngineTest, SwallowingClaimHidesTheTouchFromListenersBelow) {
    Recorder r;
    Node* low = add(std::make_unique<Node>(), 0);
    Node* high = add(std::make_unique<Node>(), 1);
    r.attach(low, "low", true, false);
    r.attach(high, "high", true, true);
    director().touch(TouchPhase::Began, {1, 1});
    director().touch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(r.log, (std::vector<std::string>{"high:began", "high:ended"}));
}

// All three decline the touch, so each one is asked and the log shows the full order from top to
// bottom.
TEST_F(EngineTest, ChildrenWithNegativeZAreBelowTheirParent) {
    Recorder r;
    Node* parent = add(std::make_unique<Node>());
    Node* under = parent->add(std::make_unique<Node>(), -1);
    Node* over = parent->add(std::make_unique<Node>(), 1);
    r.attach(parent, "parent", false, false);
    r.attach(under, "under", false, false);
    r.attach(over, "over", false, false);
    director().touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(r.log, (std::vector<std::string>{"over:began", "parent:began", "under:began"}));
}

TEST_F(EngineTest, OnlyTheRunningSceneReceivesInput) {
    Recorder r;
    r.attach(scene, "below", true, false);
    auto popup = std::make_unique<Scene>("PopUp");
    r.attach(popup.get(), "popup", true, false);
    int backs = 0;
    auto keys = std::make_unique<KeyListener>();
    // The comparison adds 1 for a released back key and 0 for any other key.
    keys->onReleased = [&](KeyCode k) { backs += k == KeyCode::Back; };
    scene->addKeyListener(std::move(keys));
    director().pushScene(std::move(popup));
    tick();
    director().touch(TouchPhase::Began, {1, 1});
    director().touch(TouchPhase::Ended, {1, 1});
    director().key(KeyCode::Back, true);
    director().key(KeyCode::Back, false);
    EXPECT_EQ(r.log, (std::vector<std::string>{"popup:began", "popup:ended"}));
    EXPECT_EQ(backs, 0);
    director().popScene();
    tick();
    // After the pop the same listener hears the key again, which shows that it was only covered,
    // not removed.
    director().key(KeyCode::Back, false);
    EXPECT_EQ(backs, 1);
}

// A pop-up pushed while a finger is down (the back key during a drag) takes
// the touch away: the covered scene hears it cancelled while it still runs,
// and the rest of that finger's moves reach nobody.
TEST_F(EngineTest, APushedSceneCancelsTheTouchHeldOnTheSceneItCovers) {
    // The pop-up would claim a touch too, but this one began before it was pushed, so it has no
    // claim and logs nothing.
    Recorder r;
    r.attach(scene, "below", true, false);
    auto popup = std::make_unique<Scene>("PopUp");
    r.attach(popup.get(), "popup", true, false);
    director().touch(TouchPhase::Began, {1, 1});
    director().touch(TouchPhase::Moved, {4, 1});
    director().pushScene(std::move(popup));
    tick();
    director().touch(TouchPhase::Moved, {6, 1});
    director().touch(TouchPhase::Ended, {6, 1});
    EXPECT_EQ(r.log, (std::vector<std::string>{"below:began", "below:moved 4", "below:cancelled"}));
}

// Neither listener swallows, so both claim the touch. Removing one must leave the other's claim
// working.
TEST_F(EngineTest, ADestroyedClaimerIsDroppedFromTheRunningTouch) {
    Recorder r;
    Node* a = add(std::make_unique<Node>(), 1);
    Node* b = add(std::make_unique<Node>(), 0);
    r.attach(a, "a", true, false);
    r.attach(b, "b", true, false);
    director().touch(TouchPhase::Began, {1, 1});
    a->removeFromParent();
    tick();  // a is released here
    director().touch(TouchPhase::Moved, {3, 1});
    director().touch(TouchPhase::Ended, {3, 1});
    EXPECT_EQ(r.log, (std::vector<std::string>{"a:began", "b:began", "b:moved 3", "b:ended"}));
}

// The frame is twice the design size, and window y runs down while design y runs up: x = 200 / 2 =
// 100, y = 1024 - 48 / 2 = 1000.
TEST_F(EngineTest, WindowTouchesAreConvertedToDesignPoints) {
    director().setFrameSize({1536, 2048});
    director().setDesignResolutionExactFit({768, 1024});
    Vec2 got;
    auto l = std::make_unique<TouchListener>();
    // The comma expression stores the location first and then returns true.
    l->onBegan = [&](const Touch& t) { return got = t.location, true; };
    scene->addTouchListener(std::move(l));
    director().touchWindow(TouchPhase::Began, {200, 48});
    EXPECT_FLOAT_EQ(got.x, 100);
    EXPECT_FLOAT_EQ(got.y, 1000);
}
