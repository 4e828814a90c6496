// Every menu screen, and the level-complete panel, at the moments a child
// looks at them: nothing they must see or tap is drawn partly beyond the
// screen's edges. A screen of the levels is one more row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "MenuMoments.h"
#include "PaintedBounds.h"
#include "shell/GameState.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::Moment;
using game::testing::PaintedBounds;

namespace {

class MenusOnScreen : public GameTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(MenusOnScreen, NothingIsCutByTheScreenEdge) {
    // A rewarded video is ready, so the locked patients carry their badges.
    LockManage = true;
    start(createScreen(GetParam().screen));
    GetParam().play();
    PaintedBounds bounds;
    EXPECT_EQ(bounds.cutByTheScreenEdge(*Director::instance().runningScene()),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menus, MenusOnScreen, ::testing::ValuesIn(game::testing::kMenuMoments),
                         game::testing::momentName);

// The check itself: a button pushed half over the edge is found, one moved
// wholly off the screen (out of play) is not.
class CutCheck : public GameTest {};

TEST_F(CutCheck, FindsAPictureHalfOverTheEdgeAndIgnoresOneWhollyOff) {
    start(createScreen("Exit_PopUp_Ad_View"));
    Scene* scene = Director::instance().runningScene();
    PaintedBounds bounds;
    ASSERT_TRUE(bounds.cutByTheScreenEdge(*scene).empty());
    Sprite* yes = nullptr;
    std::function<void(Node*)> find = [&](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->picture() == "den_YES.png") yes = s;
        for (Node* c : n->children()) find(c);
    };
    find(scene);
    ASSERT_NE(yes, nullptr);
    yes->setPosition({768, 336});
    const auto cut = bounds.cutByTheScreenEdge(*scene);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].rfind("den_YES.png at", 0), 0u);
    yes->setPosition({2000, 336});
    EXPECT_TRUE(bounds.cutByTheScreenEdge(*scene).empty());
}

// Painted bounds follow the picture's transparent margins, not its size.
TEST_F(CutCheck, APictureWithMarginsIsJudgedByWhatItPaints) {
    start(createScreen("Exit_PopUp_Ad_View"));
    PaintedBounds bounds;
    const Rect question = bounds.opaqueBox("den_Exit_Popup.png", {560, 812});
    EXPECT_GT(question.minY(), 200);
    EXPECT_LT(question.maxY(), 812);
    const Rect plain = bounds.opaqueBox("no_look_names_this.png", {40, 30});
    EXPECT_EQ(plain, (Rect{0, 0, 40, 30}));
}

}  // namespace
