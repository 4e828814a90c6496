// Every picture the level choosers name is in the catalog, and every button
// they show is big enough for a child's finger.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PopUpFixture.h"
#include "core/TextureCache.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelScreen_New.h"
#include "menus/Loading_AD.h"
#include "menus/PlayArea_NewScreen.h"
#include "ui/Button.h"

using namespace eng;
using game::testing::PopUpTest;

namespace {
void collectButtons(const Node* node, std::vector<const ui::Button*>& out) {
    if (const auto* b = dynamic_cast<const ui::Button*>(node)) out.push_back(b);
    for (const Node* c : node->children()) collectButtons(c, out);
}

// The node's box on the screen, in design points.
Rect screenBox(const Node* node) {
    const Size size = node->contentSize();
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class LevelChooserPicturesTest : public PopUpTest {};
}  // namespace

TEST_F(LevelChooserPicturesTest, EveryScreenFindsItsPicturesAndOffersFingerSizedButtons) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Scene>()> create;
        size_t buttons;
    };
    const Case cases[] = {
        {"LevelScreen_New", &LevelScreen_New::createScene, 7},
        {"Loading_AD", &Loading_AD::createScene, 7},
        {"PlayArea_NewScreen", &PlayArea_NewScreen::createScene, 8},
        // The backdrop and the question take stray touches; they are buttons too.
        {"Exit_PopUp_Ad_View", &Exit_PopUp_Ad_View::scene, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::instance().pushScene(c.create());
        wait(2);  // the slides, the scrolls and a few frames of every animation
        EXPECT_EQ(runningClass(), c.name);
        EXPECT_TRUE(Director::instance().textureCache().missingNames().empty());

        std::vector<const ui::Button*> buttons;
        collectButtons(Director::instance().runningScene(), buttons);
        EXPECT_EQ(buttons.size(), c.buttons);
        for (const ui::Button* b : buttons) {
            SCOPED_TRACE(b->picture());
            const Rect box = screenBox(b);
            EXPECT_GE(box.size.width, 44);
            EXPECT_GE(box.size.height, 44);
        }
        Director::instance().popScene();
        tick();
    }
}
