// Jumping from level to level through the two pop-ups, again and again: the
// level left behind must go with the pop-up, or every jump would leave one
// more paused scene on the stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "PopUpFixture.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelButtons.h"
#include "menus/PlayArea_NewScreen.h"

using namespace eng;
using game::testing::PopUpTest;
using game::testing::runningLayer;

namespace {
class LevelJumpTest : public PopUpTest {
  protected:
    // The least played level, from the pop-up's first place.
    void jumpThroughLevelPopUp() {
        pressPlayGames();
        auto* popUp = runningLayer<PlayArea_NewScreen>();
        ASSERT_NE(popUp, nullptr);
        for (int n = 1; n <= 7; ++n)
            if (popUp->levelButton(n)->position() == PlayArea_NewScreen::place(0))
                tapNode(popUp->levelButton(n));
    }
    // The least played level, from the first slot of the exit pop-up's strip.
    void jumpThroughExitPopUp() {
        pressBack();
        auto* popUp = runningLayer<Exit_PopUp_Ad_View>();
        ASSERT_NE(popUp, nullptr);
        for (ui::Button* b : popUp->levelStrip().buttons)
            if (b->position() == levelbuttons::stripSlot(0)) tapNode(b);
    }
    int plays(int level) const { return store_->getInteger(game::testing::levelPlayKey(level), 0); }
};
}  // namespace

TEST_F(LevelJumpTest, AHundredJumpsKeepTheStackAtOneLevelAndTheNodeCountFlat) {
    size_t deepest = 0;
    size_t nodesAfterFirst = 0, mostNodes = 0;
    for (int jump = 0; jump < 100; ++jump) {
        if (jump % 2 == 0)
            jumpThroughLevelPopUp();
        else
            jumpThroughExitPopUp();
        deepest = std::max(deepest, depth());
        tick();
        ASSERT_EQ(runningClass(), "MiniTreatment") << jump;
        deepest = std::max(deepest, depth());
        if (jump == 0) nodesAfterFirst = Node::liveCount();
        mostNodes = std::max(mostNodes, Node::liveCount());
    }
    EXPECT_EQ(levels.openedTotal(), 100);
    // A pop-up sits on its level while open; once a level runs it is alone.
    EXPECT_EQ(deepest, 2u);
    EXPECT_EQ(depth(), 1u);
    // The level released last must not take the running level's panel with it.
    EXPECT_EQ(coinPanal_teeth_bonding, runningLayer<game::testing::MiniTreatment>()->panel());
    // One scene left behind per jump would add a whole level's nodes each time.
    EXPECT_LE(mostNodes, nodesAfterFirst + nodesAfterFirst / 10);

    // Always the least played next: the plays spread evenly over the levels.
    int fewest = plays(1), most = plays(1), total = 0;
    for (int n = 1; n <= 7; ++n) {
        fewest = std::min(fewest, plays(n));
        most = std::max(most, plays(n));
        total += plays(n);
    }
    EXPECT_EQ(total, 100);
    EXPECT_LE(most - fewest, 1);
}

TEST_F(LevelJumpTest, LeavingThroughYesAfterJumpsLeavesPatientSelectionAlone) {
    for (int jump = 0; jump < 5; ++jump) {
        jumpThroughExitPopUp();
        tick();
    }
    pressBack();
    auto* popUp = runningLayer<Exit_PopUp_Ad_View>();
    ASSERT_NE(popUp, nullptr);
    const Vec2 at = game::testing::worldCentre(popUp->yesButton());
    down(at.x, at.y);
    tick();
    EXPECT_EQ(runningClass(), "character_selection");
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(open_check, 0);
}
