// Level 6 drawn with its stand-in looks: the eyes look out through the face,
// and what a child taps, wipes or pulls is not covered by another picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GlesFixture.h"
#include "core/Director.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlRendering.h"
#include "scenes/TonsilView.h"
#include "shell/GameState.h"

using namespace eng;
using eng::testing::GlesTest;
using eng::testing::Rgba;

namespace {

class RenderTonsils : public GlesTest {
  protected:
    TonsilView* open(int patient) {
        charactermanage = patient;
        // Pictures are painted from their looks, as the game draws them.
        Director& d = Director::instance();
        sdl::loadImagesWith(
            d.textureCache(), *renderer,
            looks::standInLooks(d.assetCatalog().assetRoot(), renderer->textRasterizer()));
        auto s = TonsilView::createScene();
        auto* layer = static_cast<TonsilView*>(s->children().front());
        Director::instance().replaceScene(std::move(s));
        tick();
        return layer;
    }
    void TearDown() override {
        charactermanage = 1;
        GlesTest::TearDown();
    }

    // Whether `node` shows at its own middle: the pixel there changes when it
    // is hidden.
    bool shows(Node* node) {
        const Vec2 p = node->convertToWorldSpace(
            {node->contentSize().width / 2, node->contentSize().height / 2});
        render();
        const Rgba seen = at(p.x, p.y);
        node->setVisible(false);
        render();
        const Rgba without = at(p.x, p.y);
        node->setVisible(true);
        return seen.r != without.r || seen.g != without.g || seen.b != without.b;
    }
};

bool whiteish(Rgba c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}

}  // namespace

TEST_F(RenderTonsils, EveryPatientsEyesLookOutThroughTheFace) {
    for (int patient = 1; patient <= 4; ++patient) {
        TonsilView* layer = open(patient);
        for (Node* eye :
             {static_cast<Node*>(layer->leftEyeball), static_cast<Node*>(layer->rightEyeball)}) {
            EXPECT_TRUE(shows(eye)) << "patient " << patient;
            const Vec2 p = eye->position();
            EXPECT_TRUE(whiteish(at(p.x - 50, p.y))) << "patient " << patient;
        }
    }
}

TEST_F(RenderTonsils, TheMouthShowsItsGermsTonsilsAndDirtOverTheTongue) {
    TonsilView* layer = open(1);
    for (Sprite* germ : layer->smallGerms) EXPECT_TRUE(shows(germ)) << germ->picture();
    for (Sprite* tonsil : layer->smallTonsils) EXPECT_TRUE(shows(tonsil)) << tonsil->picture();
    EXPECT_TRUE(shows(layer->tongue));
}

TEST_F(RenderTonsils, TheCloseUpShowsEveryGermAndBothTonsilsClearOfTheTeeth) {
    TonsilView* layer = open(2);
    layer->zoomLayer->setScale(1);
    for (Sprite* germ : layer->bigGerms) EXPECT_TRUE(shows(germ)) << germ->picture();
    for (Sprite* tonsil : layer->bigTonsils) EXPECT_TRUE(shows(tonsil)) << tonsil->picture();
    EXPECT_TRUE(shows(layer->zoomTongue));
    // Once the tonsils are out, the bumps under them show.
    for (Sprite* tonsil : layer->bigTonsils) tonsil->setVisible(false);
    for (Sprite* bump : layer->redBumps) EXPECT_TRUE(shows(bump)) << bump->picture();
}
