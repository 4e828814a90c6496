/*
 * Covers swapping a whole stack of scenes for one new scene, and pops that would leave no scene at
 * all. Nodes that raise a flag when destroyed show which scenes were released, and the scene
 * observer shows what was reported. Requests wait for the next tick, so what counts is both the
 * order they are queued in and the stack found after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
// Tells when it is destroyed.
class Watched : public Node {
  public:
    // The flag is borrowed and written in the destructor, so it has to outlive the node.
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }

  private:
    bool* gone_;
};

// The scene owns the watched child, so a raised flag means the scene's contents are gone.
std::unique_ptr<Scene> watchedScene(const std::string& name, bool* gone) {
    auto s = std::make_unique<Scene>(name);
    s->addChild(std::make_unique<Watched>(gone));
    return s;
}

std::string runningName() {
    Scene* s = Director::instance().runningScene();
    return s ? s->className() : "";
}
}  // namespace

TEST_F(EngineTest, ReplacingTheStackLeavesOnlyTheNewSceneAndReleasesEveryOther) {
    bool baseGone = false, popUpGone = false, topGone = false;
    director().replaceScene(watchedScene("Level", &baseGone));
    tick();
    director().pushScene(watchedScene("PopUp", &popUpGone));
    tick();
    director().pushScene(watchedScene("Second", &topGone));
    tick();
    ASSERT_EQ(director().sceneStackDepth(), 3u);

    director().replaceSceneStack(std::make_unique<Scene>("Next"));
    // Only requested so far; the old top scene runs until the tick.
    EXPECT_EQ(runningName(), "Second");
    tick();
    EXPECT_EQ(runningName(), "Next");
    EXPECT_EQ(director().sceneStackDepth(), 1u);
    EXPECT_TRUE(baseGone);
    EXPECT_TRUE(popUpGone);
    EXPECT_TRUE(topGone);
    // Nothing is left to pop back to.
    director().popScene();
    tick();
    EXPECT_EQ(runningName(), "Next");
}

TEST_F(EngineTest, ReplacingTheStackIsReportedAsAReplaceAndCallsNothingOfTheOldScenes) {
    std::vector<SceneEvent::Kind> kinds;
    std::vector<std::string> names;
    director().setSceneObserver([&](const SceneEvent& e) {
        kinds.push_back(e.kind);
        names.push_back(e.className);
    });
    // Two pieces of work, each due after 0.5 s, wait in the scene under the pop-up. If that scene
    // were resumed while the stack is taken down, the one-second wait would let them run and the
    // count would rise. Just two events in all also means that no pops are reported for the
    // dropped scenes.
    int underCalls = 0;
    scene->runAction(act::seq(act::delay(0.5f), act::call([&] { ++underCalls; })));
    scene->scheduleOnce(
        "later", [&] { ++underCalls; }, 0.5f);
    director().pushScene(std::make_unique<Scene>("PopUp"));
    tick();
    director().replaceSceneStack(std::make_unique<Scene>("Next"));
    waitSeconds(1);
    EXPECT_EQ(underCalls, 0);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[1], SceneEvent::Kind::Replace);
    EXPECT_EQ(names[1], "Next");
    EXPECT_EQ(director().sceneStackDepth(), 1u);
}

TEST_F(EngineTest, ReplacingASingleSceneStackIsAnOrdinaryReplace) {
    bool gone = false;
    director().replaceScene(watchedScene("Only", &gone));
    tick();
    director().replaceSceneStack(std::make_unique<Scene>("Next"));
    tick();
    EXPECT_TRUE(gone);
    EXPECT_EQ(runningName(), "Next");
    EXPECT_EQ(director().sceneStackDepth(), 1u);
}

// Queued requests run in the order they were made: the replacement clears the stack first, then
// Over goes on top of Next, giving depth 2.
TEST_F(EngineTest, APushQueuedAfterAStackReplaceInTheSameTickLandsOnTheNewScene) {
    director().pushScene(std::make_unique<Scene>("PopUp"));
    tick();
    director().replaceSceneStack(std::make_unique<Scene>("Next"));
    director().pushScene(std::make_unique<Scene>("Over"));
    tick();
    EXPECT_EQ(runningName(), "Over");
    EXPECT_EQ(director().sceneStackDepth(), 2u);
    director().popScene();
    tick();
    EXPECT_EQ(runningName(), "Next");
}

TEST_F(EngineTest, APopOfTheOnlySceneLeftIsRefusedAndSaidSo) {
    std::vector<std::pair<SceneEvent::Kind, bool>> seen;
    director().setSceneObserver([&](const SceneEvent& e) { seen.emplace_back(e.kind, e.refused); });
    director().replaceScene(std::make_unique<Scene>("Title"));
    tick();
    director().popScene();
    // A push still pending makes the next pop one that will happen.
    director().pushScene(std::make_unique<Scene>("PopUp"));
    director().popScene();
    director().popScene();
    tick();
    using K = SceneEvent::Kind;
    // Refusal counts requests still pending. With one scene the first pop is refused; the queued
    // push makes two, so the next pop is allowed and brings the count back to one, and the last is
    // refused again.
    const std::vector<std::pair<K, bool>> expected = {
        {K::Replace, false}, {K::Pop, true}, {K::Push, false}, {K::Pop, false}, {K::Pop, true}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(runningName(), "Title");
    EXPECT_EQ(director().sceneStackDepth(), 1u);
}
