// Global z: a node drawn out of its place in the tree, such as a tonsil that
// a plier lifts out between its two jaws, over the teeth of its own layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"
#include "render/NullRenderer.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {

struct DrawnSprite {
    std::string picture;
    Vec2 origin;  // where the picture's (0, 0) lands on screen
    float alpha;
};

class DrawRecorder : public NullRenderer {
  public:
    void drawSprite(const Texture& texture, const AffineTransform& world, const Rect&,
                    Color4B tint) override {
        drawn.push_back({texture.name, world.apply({0, 0}), tint.a / 255.0f});
    }
    std::vector<DrawnSprite> drawn;
};

class GlobalZTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto catalog = std::make_unique<AssetCatalog>();
        for (const char* name : {"back.png", "tonsil.png", "teeth.png", "front.png", "floor.png",
                                 "lid.png", "spot.png", "other.png"})
            catalog->add(name, {10, 10});
        director().setAssetCatalog(std::move(catalog));
        auto r = std::make_unique<DrawRecorder>();
        recorder = r.get();
        director().setRenderer(std::move(r));
    }

    Sprite* sprite(Node& parent, const char* picture, int z = 0) {
        return parent.add(Sprite::create(picture), z);
    }

    std::vector<std::string> frame() {
        recorder->drawn.clear();
        tick();
        std::vector<std::string> names;
        for (const auto& d : recorder->drawn) names.push_back(d.picture);
        return names;
    }

    DrawRecorder* recorder = nullptr;
};

// A close-up layer holding the back jaw, the tonsil and the teeth, and the
// front jaw after the layer: the tree alone draws the teeth over the tonsil.
struct CloseUp {
    Node* layer;
    Sprite* back;
    Sprite* tonsil;
    Sprite* teeth;
    Sprite* front;
};

}  // namespace

TEST_F(GlobalZTest, LiftedNodesAreDrawnAfterTheTreeByTheirGlobalZ) {
    CloseUp c{};
    c.layer = add(std::make_unique<Node>());
    c.back = sprite(*c.layer, "back.png");
    c.tonsil = sprite(*c.layer, "tonsil.png");
    c.teeth = sprite(*c.layer, "teeth.png");
    c.front = sprite(*scene, "front.png");
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"back.png", "tonsil.png", "teeth.png", "front.png"}));

    struct Case {
        int back, tonsil, front;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        // The tonsil between the jaws, all three over the teeth.
        {4, 5, 15, {"teeth.png", "back.png", "tonsil.png", "front.png"}},
        // Global z beats the tree: the front jaw under the back one.
        {15, 5, 4, {"teeth.png", "front.png", "tonsil.png", "back.png"}},
        // Equal values keep the tree's order.
        {3, 3, 3, {"teeth.png", "back.png", "tonsil.png", "front.png"}},
        // Below 0: before everything else in the scene.
        {-2, -1, 0, {"back.png", "tonsil.png", "teeth.png", "front.png"}},
        {0, -1, 1, {"tonsil.png", "back.png", "teeth.png", "front.png"}},
    };
    for (const Case& k : cases) {
        c.back->setGlobalZOrder(k.back);
        c.tonsil->setGlobalZOrder(k.tonsil);
        c.front->setGlobalZOrder(k.front);
        EXPECT_EQ(frame(), k.drawn) << k.back << " " << k.tonsil << " " << k.front;
    }
    // Back to 0: the tree's order again, and nothing counted as lifted.
    for (Sprite* s : {c.back, c.tonsil, c.front}) s->setGlobalZOrder(0);
    EXPECT_EQ(Node::globalZCount(), 0u);
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"back.png", "tonsil.png", "teeth.png", "front.png"}));
}

// A lifted node keeps its place, scale, opacity and visibility from its
// parents, and carries the children that have no global z of their own.
TEST_F(GlobalZTest, ALiftedNodeKeepsItsParentsTransformAndTakesItsChildrenAlong) {
    Node* layer = add(std::make_unique<Node>());
    layer->setPosition(100, 50);
    layer->setScale(2);
    layer->setOpacity(102);
    Sprite* tonsil = sprite(*layer, "tonsil.png");
    tonsil->setAnchorPoint({0, 0});
    tonsil->setPosition(10, 20);
    Sprite* spot = sprite(*tonsil, "spot.png");
    Sprite* lid = sprite(*tonsil, "lid.png");
    lid->setGlobalZOrder(9);
    sprite(*scene, "floor.png");
    tonsil->setGlobalZOrder(5);
    EXPECT_EQ(spot->effectiveGlobalZOrder(), 5);
    EXPECT_EQ(lid->effectiveGlobalZOrder(), 9);
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"floor.png", "tonsil.png", "spot.png", "lid.png"}));
    const DrawnSprite& drawnTonsil = recorder->drawn[1];
    EXPECT_NEAR(drawnTonsil.origin.x, 100 + 2 * 10, 1e-4);
    EXPECT_NEAR(drawnTonsil.origin.y, 50 + 2 * 20, 1e-4);
    EXPECT_NEAR(drawnTonsil.alpha, 0.4f, 0.01f);

    layer->setVisible(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"floor.png"}));
    layer->setVisible(true);
    tonsil->setVisible(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"floor.png"}));
}

TEST_F(GlobalZTest, TheCountFollowsNodesLiftedAndReleased) {
    const std::size_t before = Node::globalZCount();
    Sprite* a = sprite(*scene, "tonsil.png");
    a->setGlobalZOrder(5);
    a->setGlobalZOrder(7);
    EXPECT_EQ(Node::globalZCount(), before + 1);
    a->removeFromParent();
    tick();
    EXPECT_EQ(Node::globalZCount(), before);
}

// Touches go to the top-most node in drawing order, global z included.
TEST_F(GlobalZTest, TouchesReachALiftedNodeBeforeTheNodesItIsDrawnOver) {
    Node* layer = add(std::make_unique<Node>());
    Node* lifted = layer->add(std::make_unique<Node>());
    Node* later = add(std::make_unique<Node>());
    std::vector<std::string> log;
    const auto listen = [&log](Node* node, const std::string& name) {
        auto l = std::make_unique<TouchListener>();
        l->onBegan = [&log, name](const Touch&) {
            log.push_back(name);
            return false;
        };
        node->addTouchListener(std::move(l));
    };
    listen(lifted, "lifted");
    listen(later, "later");
    director().touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"later", "lifted"}));
    log.clear();
    lifted->setGlobalZOrder(5);
    director().touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"lifted", "later"}));
}

// Nodes that wrap their children's drawing (a clipping view) still wrap it
// while other nodes of the scene are lifted.
TEST_F(GlobalZTest, ANodesOwnVisitStillWrapsItsChildrenWhileOthersAreLifted) {
    struct Wrapper : Node {
        std::vector<std::string>* log = nullptr;
        void visit(Renderer& r, const AffineTransform& world, float opacity) override {
            log->push_back("(");
            Node::visit(r, world, opacity);
            log->push_back(")");
        }
    };
    std::vector<std::string> log;
    Node* layer = add(std::make_unique<Node>());
    auto wrapper = std::make_unique<Wrapper>();
    wrapper->log = &log;
    Node* view = layer->add(std::move(wrapper));
    sprite(*view, "floor.png");
    sprite(*scene, "tonsil.png")->setGlobalZOrder(5);
    EXPECT_EQ(frame(), (std::vector<std::string>{"floor.png", "tonsil.png"}));
    EXPECT_EQ(log, (std::vector<std::string>{"(", ")"}));
}
