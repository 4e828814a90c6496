/*
 * Exercises the scene graph through the fixture's scene: child order, lookup, bounding boxes,
 * conversion between world and node space, and node lifetime. Adding a node hands its ownership to
 * the parent and gives back a raw pointer, through which the tests then move and query it. A
 * removed node stays alive until the next tick, so such a pointer must not be used after that
 * tick.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
std::unique_ptr<Node> sized(float w, float h) {
    auto n = std::make_unique<Node>();
    n->setContentSize({w, h});
    return n;
}
}  // namespace

// Z order decides first and arrival breaks ties: a and c share z 1, so a, added earlier, comes
// before c.
TEST_F(EngineTest, ChildrenAreOrderedByZThenByArrival) {
    Node* a = add(std::make_unique<Node>(), 1);
    Node* b = add(std::make_unique<Node>(), -1);
    Node* c = add(std::make_unique<Node>(), 1);
    Node* d = add(std::make_unique<Node>(), 0);
    EXPECT_EQ(scene->children(), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(5);
    EXPECT_EQ(scene->children().back(), a);
    c->setLocalZOrder(-1);  // a re-ordered node counts as arriving when it was added
    EXPECT_EQ(scene->children(), (std::vector<Node*>{b, c, d, a}));
}

TEST_F(EngineTest, TagDefaultsToNoTagAndFindsChildren) {
    Node* n = add(std::make_unique<Node>());
    EXPECT_EQ(n->tag(), Node::kNoTag);
    // The arguments after the node are its z order, 0, and its tag, 7.
    Node* t = scene->addChild(std::make_unique<Node>(), 0, 7);
    t->setName("tray");
    EXPECT_EQ(scene->getChildByTag(7), t);
    EXPECT_EQ(scene->getChildByName("tray"), t);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
}

// The node's position is where its anchor lands, and scale and rotation act about that anchor.
// With a centred anchor at (100, 100) a 100 x 40 node starts at (50, 80); a quarter turn swaps the
// sides, giving 40 x 100 from (80, 50). In the last case the anchor is the top right corner, so a
// mirrored x puts the node at 100..200 instead of 0..100.
TEST_F(EngineTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        Vec2 anchor;
        float sx, sy, rotation;
        Rect expected;
    } cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {50, 80, 100, 40}},   {{0, 0}, 1, 1, 0, {100, 100, 100, 40}},
        {{0.5f, 0.5f}, 2, 0.5f, 0, {0, 90, 200, 20}}, {{0.5f, 0.5f}, 1, 1, 90, {80, 50, 40, 100}},
        {{1, 1}, -1, 1, 0, {100, 60, 100, 40}},
    };
    for (const auto& c : cases) {
        Node* n = add(sized(100, 40));
        n->setPosition(100, 100);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        const Rect b = n->boundingBox();
        EXPECT_NEAR(b.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(b.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(EngineTest, HiddenNodesStillAnswerTheirBoundingBox) {
    Node* n = add(sized(10, 10));
    n->setPosition(50, 50);
    n->setVisible(false);
    EXPECT_TRUE(n->boundingBox().contains({50, 50}));
}

TEST_F(EngineTest, WorldTransformAndNodeSpaceConversionRoundTrip) {
    Node* parent = add(sized(200, 200));
    parent->setPosition(300, 400);
    parent->setScale(2);
    parent->setRotation(30);
    Node* child = parent->add(sized(20, 20));
    child->setPosition(50, 60);
    const Vec2 world = child->convertToWorldSpace({10, 10});
    // The child's anchor (its centre) sits at (50, 60) of the parent.
    const Vec2 viaParent = parent->convertToWorldSpace({50, 60});
    EXPECT_NEAR(world.x, viaParent.x, 1e-3);
    EXPECT_NEAR(world.y, viaParent.y, 1e-3);
    // The way back has to undo the parent's scale and rotation too, not just the child's own
    // position.
    const Vec2 local = child->convertToNodeSpace(world);
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
}

TEST_F(EngineTest, ANodeContainsTheWorldPointsOfItsContentThroughEveryTransform) {
    Node* parent = add(sized(200, 200));
    parent->setPosition(300, 400);
    parent->setScale(2, 0.5f);
    Node* child = parent->add(sized(20, 10));
    // The child spans parent 140..160 x 155..165, world 380..420 x 427.5..432.5.
    child->setPosition(150, 160);
    // The parent's centre (100, 100) lies at world (300, 400), so x = 300 + (140 - 100) * 2 = 380
    // and y = 400 + (155 - 100) * 0.5 = 427.5. This is the child's corner, and edges count as
    // inside.
    EXPECT_TRUE(child->containsWorldPoint({380, 427.5f}));
    EXPECT_TRUE(child->containsWorldPoint({400, 430}));
    EXPECT_FALSE(child->containsWorldPoint({421, 430}));
    EXPECT_FALSE(child->containsWorldPoint({400, 434}));
    // Not in world space before its transforms: the content rect at the origin.
    EXPECT_FALSE(child->containsWorldPoint({10, 5}));
}

// Scaled to 0 on an axis, its own or an ancestor's: nowhere, not even at the
// world origin where an untransformed content rect would lie.
TEST_F(EngineTest, ANodeSquashedFlatContainsNoPoint) {
    struct Case {
        const char* name;
        Vec2 ownScale, parentScale;
    } cases[] = {
        {"own scale 0", {0, 0}, {1, 1}},      {"own x scale 0", {0, 1}, {1, 1}},
        {"own y scale 0", {1, 0}, {1, 1}},    {"parent scale 0", {1, 1}, {0, 0}},
        {"parent y scale 0", {1, 1}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A parent without size has no anchor offset, so its own origin lies exactly at (300,
        // 400).
        Node* parent = add(sized(0, 0));
        parent->setPosition(300, 400);
        parent->setScale(c.parentScale.x, c.parentScale.y);
        Node* child = parent->add(sized(100, 50));
        child->setPosition(0, 0);
        child->setScale(c.ownScale.x, c.ownScale.y);
        for (Vec2 p : {Vec2{300, 400}, Vec2{10, 10}, Vec2{0, 0}, Vec2{50, 25}})
            EXPECT_FALSE(child->containsWorldPoint(p)) << p.x << " " << p.y;
        // A zero scale on one axis anywhere up the chain loses that axis for good, so no world
        // point can be mapped back into the node.
        EXPECT_FALSE(child->nodeToWorldTransform().isInvertible());
    }
}

TEST_F(EngineTest, LayerCoversTheWindowAndSquashesTowardItsAnchor) {
    auto layer = std::make_unique<Layer>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    Layer* l = layer.get();
    add(std::move(layer));
    EXPECT_EQ(l->contentSize(), director().winSize());
    // With the anchor on the bottom edge, a smaller y scale pulls the top down and leaves the
    // bottom at 0. Moving the anchor to half the width must not shift the layer sideways either,
    // so x stays 0.
    l->setAnchorPoint({0.5f, 0});
    l->setScaleY(0.9f);
    const Vec2 bottom = l->convertToWorldSpace({0, 0});
    const Vec2 top = l->convertToWorldSpace({0, 1024});
    EXPECT_NEAR(bottom.y, 0, 1e-3);
    EXPECT_NEAR(bottom.x, 0, 1e-3);
    EXPECT_NEAR(top.y, 1024 * 0.9f, 1e-2);
}

TEST_F(EngineTest, RemovedNodeIsReleasedAtTheEndOfTheTickNotBefore) {
    // Reports its own destruction through a flag owned by the test, which must therefore outlive
    // the node.
    struct Probe : Node {
        bool* destroyed;
        explicit Probe(bool* d) : destroyed(d) {}
        ~Probe() override { *destroyed = true; }
    };
    bool destroyed = false;
    Node* n = add(std::make_unique<Probe>(&destroyed));
    n->removeFromParent();
    EXPECT_FALSE(destroyed);
    // Reading through n is still allowed here, since the node is released only by the tick below.
    EXPECT_FALSE(n->isRunning());
    EXPECT_TRUE(scene->children().empty());
    tick();
    EXPECT_TRUE(destroyed);
}

TEST_F(EngineTest, SubtreeCountCountsEveryNode) {
    Node* a = add(std::make_unique<Node>());
    a->add(std::make_unique<Node>());
    a->add(std::make_unique<Node>())->add(std::make_unique<Node>());
    // The scene counts itself: scene, a, its two children and one grandchild make 5.
    EXPECT_EQ(scene->subtreeCount(), 5);
}

TEST_F(EngineTest, LiveCountFollowsNodesMadeAndReleased) {
    // Nodes that exist already, such as the scene, are counted too, so the test compares with this
    // baseline instead of 0.
    const std::size_t before = Node::liveCount();
    Node* a = add(std::make_unique<Node>());
    a->add(std::make_unique<Node>());
    {
        Node loose;
        // A node on the stack that belongs to no parent counts as well, and stops counting when
        // its block ends.
        EXPECT_EQ(Node::liveCount(), before + 3);
    }
    EXPECT_EQ(Node::liveCount(), before + 2);
    a->removeFromParent();
    // Removal alone changes nothing; a and its child leave the count together at the tick.
    EXPECT_EQ(Node::liveCount(), before + 2);
    tick();
    EXPECT_EQ(Node::liveCount(), before);
}
