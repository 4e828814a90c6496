// The small motions every treatment shares: a tool let go flies home and its
// tray place shows again only once it has landed; a ring spins for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameFixture.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"

namespace {

using game::testing::GameTest;

class SceneKitMotions : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        auto scene = std::make_unique<eng::Scene>("SceneKitMotions");
        // The raw pointer is taken before the move, which leaves the unique pointer empty. The
        // running scene is owned elsewhere and scene_ just looks at it.
        scene_ = scene.get();
        start(std::move(scene));
    }
    // Hands the node to the scene and returns a plain pointer to it, valid as long as the scene
    // keeps the child.
    template <class Node>
    Node* add(std::unique_ptr<Node> node) {
        Node* raw = node.get();
        scene_->addChild(std::move(node));
        return raw;
    }
    eng::Scene* scene_ = nullptr;
};

TEST_F(SceneKitMotions, ALetGoToolsTrayPlaceShowsOnlyOnceTheToolIsHome) {
    eng::Sprite* tool = add(eng::Sprite::create("tool.png"));
    eng::Sprite* place = add(eng::Sprite::create("place.png"));
    tool->setPosition({400, 500});
    place->setVisible(false);
    kit::sendHome(*tool, {100, 100}, place);
    // Halfway through a flight of half a second the tool is still seen and its place must not be,
    // or the tool would show twice.
    wait(0.25);
    EXPECT_FALSE(place->isVisible());
    EXPECT_TRUE(tool->isVisible());
    wait(0.25);
    // One more frame lets the swap that follows the flight run.
    tick();
    EXPECT_TRUE(place->isVisible());
    EXPECT_FALSE(tool->isVisible());
    EXPECT_NEAR(tool->position().x, 100, 0.5);
    EXPECT_NEAR(tool->position().y, 100, 0.5);
}

TEST_F(SceneKitMotions, ASpinningRingHasTurnedAfterOneSecondAndKeepsTurning) {
    eng::Sprite* ring = add(eng::Sprite::create("ring.png"));
    kit::spinForever(*ring);
    wait(0.5);
    EXPECT_NEAR(ring->rotation(), 180, 1);
    wait(0.5);
    EXPECT_NEAR(ring->rotation(), 360, 1);
    wait(2.0);
    // Three seconds make three turns, 1080 degrees. The remainder shows whole turns, and the check
    // against 700 rejects a ring that jumps back to 0 after each one.
    EXPECT_NEAR(std::fmod(ring->rotation(), 360.0f), 0, 1);
    EXPECT_GT(ring->rotation(), 700);
}

}  // namespace
