// Scales are multiples of the design scale unless a node is drawn at an
// absolute size. Before the design size is set the window is the device's,
// so a window twice the design size shows which is which.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GameFixture.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelScreen_New.h"
#include "menus/Loading_AD.h"
#include "menus/PlayArea_NewScreen.h"
#include "menus/main_screen.h"
#include "shell/DesignSpace.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::GameTest;

namespace {
class DoubledWindowTest : public GameTest {
  protected:
    // Twice 768 by 1024, so design::scale() comes out as 2 and a node kept at an absolute size
    // stands apart from a scaled one.
    Size windowSize() const override { return {1536, 2048}; }
};

// Wraps a getter for one screen class so that getters of different screens fit one table. The cast
// is unchecked: L must be the class of the layer that the row's create function makes. L cannot be
// deduced from a lambda, so each row names it.
template <class L>
std::function<const Node*(Layer*)> pick(std::function<const Node*(L*)> get) {
    return [get](Layer* layer) { return get(static_cast<L*>(layer)); };
}

// The node must have a child, since front() needs a list that is not empty.
const Node* firstChild(const Node* node) {
    return node->children().front();
}
}  // namespace

TEST_F(DoubledWindowTest, NodesScaleWithTheDesignScaleUnlessDrawnAtAnAbsoluteSize) {
    ASSERT_FLOAT_EQ(design::scale(), 2);
    struct Case {
        const char* node;
        std::function<std::unique_ptr<Scene>()> create;
        std::function<const Node*(Layer*)> get;
        // A pulsing node at design scale swings from 2 to 2 * 1.1 = 2.2, a still one has the same
        // value twice, and 2.6 is 1.3 * 2.
        float low, high;  // from the first second to the third
    };
    const Case cases[] = {
        {"title Play, pulsing", &main_screen::createScene,
         pick<main_screen>([](main_screen* l) { return l->playButton(); }), 2, 2.2f},
        {"title sponsor, half size", &main_screen::createScene,
         pick<main_screen>([](main_screen* l) { return l->sponsorButton(); }), 0.5f, 0.5f},
        {"loading More, pulsing", &Loading_AD::createScene,
         pick<Loading_AD>([](Loading_AD* l) { return l->moreButton(); }), 2, 2.2f},
        {"loading sponsor, half size", &Loading_AD::createScene,
         pick<Loading_AD>([](Loading_AD* l) { return l->sponsorButton(); }), 0.5f, 0.5f},
        {"loading strip new tag", &Loading_AD::createScene,
         pick<Loading_AD>([](Loading_AD* l) { return firstChild(l->levelStrip().buttons[3]); }), 2,
         2},
        {"exit pop-up strip new tag", &Exit_PopUp_Ad_View::scene,
         pick<Exit_PopUp_Ad_View>(
             [](Exit_PopUp_Ad_View* l) { return firstChild(l->levelStrip().buttons[6]); }),
         2, 2},
        {"level pop-up new tag", &PlayArea_NewScreen::createScene,
         pick<PlayArea_NewScreen>([](PlayArea_NewScreen* l) { return l->newTag(2); }), 2.6f, 2.6f},
        {"level list new tag", &LevelScreen_New::createScene,
         pick<LevelScreen_New>([](LevelScreen_New* l) { return l->newTag(5); }), 2, 2},
        {"panel Next, pulsing between absolute sizes", &coin_panal::createScene,
         pick<coin_panal>([](coin_panal* l) { return l->nextButton(); }), 1, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        auto scene = c.create();
        auto* layer = static_cast<Layer*>(scene->children().front());
        Director::instance().runWithScene(std::move(scene));
        const Node* node = c.get(layer);
        // The title's Play slides in first and only then pulses, so sampling starts after a
        // second; the 120 ticks that follow cover two more.
        wait(1);
        float low = 100, high = 0;
        for (int i = 0; i < 120; ++i) {
            tick();
            low = std::min(low, node->scale());
            high = std::max(high, node->scale());
        }
        EXPECT_NEAR(low, c.low, 1e-3);
        EXPECT_NEAR(high, c.high, 1e-3);
        // The scales must be read before this, as node belongs to the scene being dropped. SetUp()
        // then prepares the next row and, after the last one, the framework's own TearDown().
        Director::instance().reset();
        SetUp();
    }
}
