/*
 * Checks how the director swaps, stacks and fades scenes, and how it maps window pixels to design
 * points. Scene requests are queued and carried out at the next tick, so the tests ask, tick, and
 * then look at the running scene or the stack depth. Nodes under a moving action show by their
 * position whether their scene is being updated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "render/NullRenderer.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
std::string runningName() {
    Scene* s = Director::instance().runningScene();
    return s ? s->className() : "";
}
}  // namespace

TEST_F(EngineTest, SceneChangesTakeEffectAtTheNextTick) {
    director().replaceScene(std::make_unique<Scene>("B"));
    EXPECT_EQ(runningName(), "TestScene");
    tick();
    EXPECT_EQ(runningName(), "B");
    EXPECT_EQ(director().sceneStackDepth(), 1u);
}

TEST_F(EngineTest, PushPausesTheSceneBelowAndPopResumesIt) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::moveBy(1.0f, {60, 0}));
    director().pushScene(std::make_unique<Scene>("PopUp"));
    tick();
    EXPECT_EQ(runningName(), "PopUp");
    EXPECT_EQ(director().sceneStackDepth(), 2u);
    // Read after the tick that brought the pop-up in, because that tick may still have moved the
    // node.
    const float x = n->position().x;
    tick(30);
    EXPECT_FLOAT_EQ(n->position().x, x);
    director().popScene();
    tick();
    EXPECT_EQ(runningName(), "TestScene");
    tick(30);
    EXPECT_GT(n->position().x, x);
}

TEST_F(EngineTest, PopOfTheLastSceneIsIgnored) {
    director().popScene();
    tick();
    EXPECT_EQ(runningName(), "TestScene");
}

TEST_F(EngineTest, SceneObserverSeesEveryRequestInOrder) {
    std::vector<std::string> events;
    // Kind number, class name and fade are glued together: 1A1.000000 is kind 1, scene A, fade 1.
    // A pop carries no name, so 30.000000 is kind 3 with fade 0. No tick runs here, so the
    // observer must hear of a request when it is made.
    director().setSceneObserver([&](const SceneEvent& e) {
        events.push_back(std::to_string(static_cast<int>(e.kind)) + e.className +
                         std::to_string(e.fade));
    });
    director().replaceScene(std::make_unique<Scene>("A"), 1.0f);
    director().pushScene(std::make_unique<Scene>("P"));
    director().popScene();
    EXPECT_EQ(events, (std::vector<std::string>{"1A1.000000", "2P0.000000", "30.000000"}));
}

TEST_F(EngineTest, FadeRunsTheInSceneAtOnceBlocksInputAndReleasesTheOutScene) {
    struct Probe : Scene {
        bool* destroyed;
        explicit Probe(bool* d) : Scene("Out"), destroyed(d) {}
        ~Probe() override { *destroyed = true; }
    };
    bool outDestroyed = false;
    director().replaceScene(std::make_unique<Probe>(&outDestroyed));
    tick();

    auto in = std::make_unique<Scene>("In");
    Node* mover = in->add(std::make_unique<Node>());
    mover->runAction(act::moveBy(1.0f, {60, 0}));
    int touches = 0;
    auto listener = std::make_unique<TouchListener>();
    // The comma counts the touch, then returns true to claim it.
    listener->onBegan = [&](const Touch&) { return ++touches, true; };
    in->addTouchListener(std::move(listener));

    auto renderer = std::make_unique<NullRenderer>();
    // Kept to read the draw counts once the director owns the renderer.
    NullRenderer* r = renderer.get();
    director().setRenderer(std::move(renderer));

    director().replaceScene(std::move(in), 1.0f);
    // Half of the one-second fade. The node covers 60 points in the same second, so it should be
    // near 30; the tolerance below leaves room for a tick of lag.
    tick(30);
    EXPECT_TRUE(director().inTransition());
    EXPECT_NEAR(mover->position().x, 29, 1.01f);  // the in-scene's actions already run
    EXPECT_GT(r->counts().rects, 0);              // the black fade is drawn
    director().touch(TouchPhase::Began, {10, 10});
    director().touch(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(outDestroyed);
    // The other half ends the fade; only then is the old scene released and input let in again.
    tick(30);
    EXPECT_FALSE(director().inTransition());
    EXPECT_TRUE(outDestroyed);
    director().touch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(touches, 1);
}

namespace {
struct Counted : Node {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
}  // namespace

// Two ticks per round are far fewer than a 0.5 s fade needs, so new scenes arrive while the fade
// of an odd round is still running. The wait lets the last fade finish (round 19 is odd) yet stays
// short of the 5 s timers. What is left belongs to the last scene: ten nodes, each with one action
// and one timer.
TEST_F(EngineTest, NoNodeOfAReplacedSceneSurvivesIt) {
    for (int round = 0; round < 20; ++round) {
        auto s = std::make_unique<Scene>("S");
        for (int i = 0; i < 10; ++i) {
            Node* n = s->add(std::make_unique<Counted>());
            n->runAction(act::repeatForever(act::moveBy(1, {1, 1})));
            n->scheduleOnce(
                "later", [] {}, 5);
        }
        director().replaceScene(std::move(s), round % 2 ? 0.5f : 0.0f);
        tick(2);
    }
    waitSeconds(1);
    EXPECT_EQ(Counted::alive, 10);
    EXPECT_EQ(director().actionManager().size(), 10u);
    EXPECT_EQ(director().scheduler().size(), 10u);
}

struct FitCase {
    Size window;
    Vec2 pixel;   // top-left origin
    Vec2 design;  // bottom-left origin
};

// The director is one shared instance, so it is reset on both sides to keep a window size from
// leaking into the next test.
class ExactFit : public ::testing::TestWithParam<FitCase> {
  protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

// Each axis is stretched on its own and y is turned over. A 384 x 512 window scales both by 2, so
// its top right pixel (384, 0) becomes (768, 1024).
TEST_P(ExactFit, WindowPixelsMapToDesignPoints) {
    const auto& c = GetParam();
    Director& d = Director::instance();
    d.setFrameSize(c.window);
    d.setDesignResolutionExactFit({768, 1024});
    EXPECT_EQ(d.winSize(), (Size{768, 1024}));
    const Vec2 p = d.windowToDesign(c.pixel);
    EXPECT_NEAR(p.x, c.design.x, 1e-3);
    EXPECT_NEAR(p.y, c.design.y, 1e-3);
    const Vec2 back = d.designToWindow(c.design);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-2);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-2);
}

// The corner rows catch a y that is not turned over; the centre rows would pass either way.
INSTANTIATE_TEST_SUITE_P(Windows, ExactFit,
                         ::testing::Values(FitCase{{768, 1024}, {0, 0}, {0, 1024}},
                                           FitCase{{1080, 1920}, {540, 960}, {384, 512}},
                                           FitCase{{1920, 1080}, {960, 540}, {384, 512}},
                                           FitCase{{1920, 1080}, {0, 1080}, {0, 0}},
                                           FitCase{{384, 512}, {384, 0}, {768, 1024}}));

TEST_F(EngineTest, StoppedFrameLoopAdvancesNothingAndEndTellsTheHost) {
    Node* n = add(std::make_unique<Node>());
    n->runAction(act::moveBy(1.0f, {60, 0}));
    director().stopAnimation();
    tick(30);
    EXPECT_FLOAT_EQ(n->position().x, 0);
    director().startAnimation();
    tick(30);
    EXPECT_GT(n->position().x, 0);
    bool told = false;
    director().setEndHandler([&] { told = true; });
    // The handler has to run from within this call, as no tick follows.
    director().end();
    EXPECT_TRUE(told);
    EXPECT_TRUE(director().hasEnded());
}
