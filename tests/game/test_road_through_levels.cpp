// From level selection into a level, through its Next button and the loading
// screen into the next level, with every level played on the minimal
// treatment scene.
#include <gtest/gtest.h>

#include "PopUpFixture.h"
#include "menus/LevelScreen_New.h"
#include "menus/Loading_AD.h"
#include "shell/TreatmentScene.h"

using namespace eng;
using game::testing::MiniTreatment;
using game::testing::PopUpTest;
using game::testing::runningLayer;

namespace {
class RoadTest : public PopUpTest {
  protected:
    // Finish the running level and press its Next button.
    void finishAndPressNext() {
        auto* level = runningLayer<MiniTreatment>();
        ASSERT_NE(level, nullptr);
        level->end_particle(0);
        tap(360, 963);
        wait(0.5);  // the press animation ends in the move on
    }
};
}  // namespace

TEST_F(RoadTest, LevelSelectionThenNextThroughTheLoadingScreenOpensTheFollowingLevel) {
    Director::instance().replaceScene(LevelScreen_New::createScene());
    tick();
    wait(1.5);  // the list rolls up to the first levels
    auto* selection = runningLayer<LevelScreen_New>();
    ASSERT_NE(selection, nullptr);
    tapNode(selection->levelButton(1));
    wait(0.6);
    EXPECT_EQ(levels.openedLevel(1), 1);
    EXPECT_EQ(runningClass(), "MiniTreatment");

    sceneEvents_.clear();
    finishAndPressNext();
    EXPECT_EQ(LEVELNO, 2);
    EXPECT_EQ(runningClass(), "Loading_AD");
    EXPECT_EQ(depth(), 1u);

    wait(12.6);  // two seconds, a hundred ticks of the bar and half a second
    wait(1.1);   // the fade
    EXPECT_EQ(levels.openedLevel(2), 1);
    EXPECT_EQ(runningClass(), "MiniTreatment");
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(sceneEvents_,
              (std::vector<std::string>{"replace Loading_AD", "replace MiniTreatment"}));
    EXPECT_EQ(store_->getInteger("LevelPlay1", 0), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 1);
}

TEST_F(RoadTest, NextFromTheLastLevelComesBackToTheFirst) {
    LEVELNO = 7;
    finishAndPressNext();
    EXPECT_EQ(LEVELNO, 1);
    wait(14);
    EXPECT_EQ(levels.openedLevel(1), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay1", 0), 1);
}
