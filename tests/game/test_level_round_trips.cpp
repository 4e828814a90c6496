// A hundred visits of the real levels, each left in the middle of a step:
// a tool taken where the hand points and dragged toward the target, then the
// back key and the exit pop-up, which leads to the next level or, every fifth
// time, through Yes and patient selection back to level selection. Nothing
// of a level left behind may live on: no looping sound, no scheduled call, no
// node, and the stack holds the running scene alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "core/Node.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelScreen_New.h"
#include "menus/character_selection.h"
#include "shell/TreatmentScene.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::runningLayer;

namespace {

class LevelRoundTripTest : public GameTest {
  protected:
    // Takes the tool the hand points at and drags it part of the way, so the
    // level is left with a tool in the hand and its sounds going.
    static void leaveMidStep(int visit) {
        auto* scene = runningLayer<TreatmentScene>();
        ASSERT_NE(scene, nullptr);
        wait(2.0 + visit % 4);
        const Vec2 from = scene->hintStart, to = scene->hintEnd;
        down(from.x, from.y);
        for (int i = 1; i <= 8; ++i) {
            tick();
            const float f = static_cast<float>(i) / 10;
            move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        }
        tick();
        back();
        tick();
    }

    // From the exit pop-up over a level, into `level`: straight from its
    // strip, or through Yes, the first patient and level selection.
    static void openFromExitPopUp(int level, bool throughYes) {
        auto* popUp = runningLayer<Exit_PopUp_Ad_View>();
        ASSERT_NE(popUp, nullptr);
        if (!throughYes) {
            popUp->OnButtonClick(popUp->levelStrip().buttons[level - 1], ui::ButtonEvent::Ended);
            return;
        }
        popUp->Yes_touchEvent(popUp->yesButton(), ui::ButtonEvent::Began);
        ASSERT_TRUE(waitFor("character_selection", 3.0));
        wait(1.0);
        auto* patients = runningLayer<character_selection>();
        ASSERT_NE(patients, nullptr);
        patients->OnButtonClick(patients->patientButton(1), ui::ButtonEvent::Ended);
        ASSERT_TRUE(waitFor("LevelScreen_New", 3.0));
        wait(1.0);
        auto* levels = runningLayer<LevelScreen_New>();
        ASSERT_NE(levels, nullptr);
        levels->OnButtonClick(levels->levelButton(level), ui::ButtonEvent::Ended);
    }
};

}  // namespace

TEST_F(LevelRoundTripTest, AHundredLevelsLeftMidStepLeaveNothingBehind) {
    auto* audio = audio_;
    start(createLevelScene(1));
    size_t firstLapNodes = 0, firstLapSchedules = 0;
    size_t laterNodes = 0, laterSchedules = 0;
    for (int visit = 0; visit < 100; ++visit) {
        const int level = visit % 7 + 1, next = (visit + 1) % 7 + 1;
        SCOPED_TRACE("visit " + std::to_string(visit) + ", level " + std::to_string(level));
        ASSERT_EQ(runningClass(), levelSceneClass(level));
        tick(2);
        // Whatever the level before left must be gone by now.
        EXPECT_EQ(Director::instance().sceneStackDepth(), 1u);
        EXPECT_EQ(audio->activeEffectCount(), 0u);
        const size_t nodes = Node::liveCount();
        const size_t schedules = Director::instance().scheduler().size();
        if (visit < 7) {
            firstLapNodes = std::max(firstLapNodes, nodes);
            firstLapSchedules = std::max(firstLapSchedules, schedules);
        } else {
            laterNodes = std::max(laterNodes, nodes);
            laterSchedules = std::max(laterSchedules, schedules);
        }

        leaveMidStep(visit);
        ASSERT_EQ(runningClass(), "Exit_PopUp_Ad_View");
        openFromExitPopUp(next, visit % 5 == 4);
        ASSERT_TRUE(waitFor(levelSceneClass(next), 3.0));
    }
    // Each level once on the first lap sets the bar: a level left behind
    // each visit would raise it with every lap.
    EXPECT_LE(laterNodes, firstLapNodes);
    EXPECT_LE(laterSchedules, firstLapSchedules);
}
