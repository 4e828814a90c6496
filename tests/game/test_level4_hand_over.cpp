// Level 4's hand-overs from scene to scene under the panel's pop-ups: a
// pop-up holds the hand-over until it closes, a level chosen in it ends the
// chain, and a pop-up asked for in the hand-over's own frame is not replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/PlayArea_NewScreen.h"

using namespace eng;
using namespace game::testing;

namespace {

constexpr Vec2 kPlayGames{160, 963};
constexpr Vec2 kLevels{60, 963};
// The brush scene moves its Play Games button 400 points right.
constexpr Vec2 kMovedPlayGames{560, 963};

class HandOverTest : public Level4Test {
  protected:
    void tapNode(const Node* node) { tap(worldCentre(node)); }
    static size_t depth() { return Director::instance().sceneStackDepth(); }
    bool handedOverTo(const std::string& next) const {
        return std::find(sceneEvents_.begin(), sceneEvents_.end(), "replace " + next) !=
               sceneEvents_.end();
    }
    void closeLevelPopUp() {
        auto* popUp = runningLayer<PlayArea_NewScreen>();
        ASSERT_NE(popUp, nullptr);
        tapNode(popUp->closeButton());
        tick();
    }
    void answerNo() {
        auto* popUp = runningLayer<Exit_PopUp_Ad_View>();
        ASSERT_NE(popUp, nullptr);
        tapNode(popUp->noButton());
        tick();
    }
};

}  // namespace

TEST_F(HandOverTest, TheLevelPopUpHeldOpenAcrossTheSevenSecondsHoldsTheHandOver) {
    playToPasteKinds();
    fillTube();
    wait(3.0);
    tap(kPlayGames);
    ASSERT_EQ(runningClass(), "PlayArea_NewScreen");
    sceneEvents_.clear();
    wait(10.0);
    EXPECT_EQ(runningClass(), "PlayArea_NewScreen");
    EXPECT_FALSE(handedOverTo("toothpaste_view"));
    closeLevelPopUp();
    EXPECT_EQ(runningClass(), "tooth_paste_making");
    // The four seconds still to go run once the scene is back.
    wait(3.8);
    EXPECT_EQ(runningClass(), "tooth_paste_making");
    wait(0.3);
    EXPECT_EQ(runningClass(), "toothpaste_view");
    EXPECT_EQ(depth(), 1u);
}

TEST_F(HandOverTest, TheExitPopUpHeldOpenHoldsTheHandOverUntilNo) {
    playToPasteKinds();
    fillTube();
    wait(5.0);
    tap(kLevels);
    wait(0.5);
    ASSERT_EQ(runningClass(), "Exit_PopUp_Ad_View");
    wait(10.0);
    EXPECT_FALSE(handedOverTo("toothpaste_view"));
    answerNo();
    EXPECT_EQ(runningClass(), "tooth_paste_making");
    wait(2.0);
    EXPECT_EQ(runningClass(), "toothpaste_view");
    EXPECT_EQ(depth(), 1u);
}

TEST_F(HandOverTest, TheBrushScenesHandOverWaitsUnderThePopUpToo) {
    startPasteView();
    squeeze();
    wait(1.0);
    tap(kMovedPlayGames);
    ASSERT_EQ(runningClass(), "PlayArea_NewScreen");
    wait(5.0);
    EXPECT_FALSE(handedOverTo("brushing_view"));
    closeLevelPopUp();
    wait(1.6);
    EXPECT_EQ(runningClass(), "toothpaste_view");
    wait(0.4);
    EXPECT_EQ(runningClass(), "brushing_view");
}

TEST_F(HandOverTest, ALevelChosenInThePopUpEndsTheChain) {
    playToPasteKinds();
    fillTube();
    wait(2.0);
    tap(kPlayGames);
    auto* popUp = runningLayer<PlayArea_NewScreen>();
    ASSERT_NE(popUp, nullptr);
    tapNode(popUp->levelButton(1));
    tick();
    ASSERT_EQ(runningClass(), "teeth_bonding");
    wait(10.0);
    EXPECT_EQ(runningClass(), "teeth_bonding");
    EXPECT_FALSE(handedOverTo("toothpaste_view"));
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(coinPanal_tooth_paste_making, nullptr);
}

// The Levels press takes 0.4 s before it pushes the exit pop-up. Whichever
// frame it ends in around the hand-over, the pop-up is never replaced by the
// next scene: either the scene has gone before the pop-up came, or the
// pop-up stands over this scene and the hand-over follows its No.
TEST_F(HandOverTest, ALevelsPressEndingInTheHandOversFrameKeepsThePopUp) {
    startMaking();
    for (int offset = -3; offset <= 3; ++offset) {
        SCOPED_TRACE(offset);
        Director::instance().replaceScene(tooth_paste_making::createScene());
        tick();
        auto* tpm = runningLayer<tooth_paste_making>();
        ASSERT_NE(tpm, nullptr);
        wait(2.2);
        // The press ends on the 25th frame after the tap.
        tpm->after((25 + offset) / 60.0f, &tooth_paste_making::next_view);
        tap(kLevels);
        wait(1.0);
        if (runningClass() == "Exit_PopUp_Ad_View") {
            EXPECT_EQ(depth(), 2u);
            answerNo();
            wait(0.1);
        }
        EXPECT_EQ(runningClass(), "toothpaste_view");
        EXPECT_EQ(depth(), 1u);
        open_check = 0;
    }
}
