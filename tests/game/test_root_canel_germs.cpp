// Root canal: the torch, the target and its germs, the closing of the pop-up
// and the end of the level after the spray.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RootCanelFixture.h"
#include "SceneChecks.h"
#include "core/Input.h"
#include "core/Sprite.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::fingerFor;
using game::testing::isAt;
using game::testing::kCrown;
using game::testing::RootCanelTest;
namespace places = root_canel_places;

// ---------------------------------------------------------------------------
// Step 4: the torch.

class RootCanelTorchTest : public RootCanelTest {
  protected:
    // Plays through to the torch lying on its tray, then drops the sounds of the way there.
    void SetUp() override {
        RootCanelTest::SetUp();
        playToTorch();
        takeSounds();
    }
};

TEST_F(RootCanelTorchTest, TheFirstTouchOfTheToothShinesFromAFixedPlaceWhateverTheFingerDoes) {
    take(places::kTrayHome);
    // One id covers the whole pick-up: the loop starts paused here, runs while the torch shines
    // and has to be gone at the end.
    const unsigned id = rc->torchEffectId;
    EXPECT_TRUE(audio_->isEffectPaused(id));
    rubAt({500, 300}, 2);
    // Moves short of the tooth leave state 1, in which the torch still follows the finger.
    EXPECT_EQ(rc->torchState, 1);
    rubAt(fingerFor(kCrown, places::kTorchTip), 1);
    // A single move with the tip on the crown is enough. Unlike the rubbing tools the torch counts
    // no moves: state 2 takes it from the finger, puts it at its fixed place and wakes the loop.
    EXPECT_EQ(rc->torchState, 2);
    EXPECT_FALSE(audio_->isEffectPaused(id));
    EXPECT_TRUE(isAt(rc->torch, places::kTorchShining));
    rubAt({100, 100}, 3);
    release({100, 100});
    // After the touch neither moves nor the release may shift the torch. If the release still
    // counted, the torch would fly home and the light would stop halfway.
    EXPECT_TRUE(isAt(rc->torch, places::kTorchShining));
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 0);
    // The light runs by itself for 4 s.
    wait(3.8);
    EXPECT_TRUE(audio_->isEffectActive(id));
    // Just before the end the old stage is still partly seen, which tells a fade over the full
    // time from a sudden change at the start.
    EXPECT_GT(rc->toothStages[2]->opacity(), 0);
    wait(0.2);
    EXPECT_FALSE(audio_->isEffectActive(id));
    EXPECT_EQ(rc->toothStages[2]->opacity(), 0);
    EXPECT_EQ(rc->toothStages[3]->opacity(), 255);
    wait(3.6);
    // The target comes to rest on the same tray place the torch was taken from, so its state may
    // open only after the torch is out of the way.
    EXPECT_TRUE(isAt(rc->target, places::kTrayHome));
    EXPECT_EQ(rc->targetState, 0);
    EXPECT_EQ(rc->busy, 0);
}

TEST_F(RootCanelTorchTest, LetGoShortOfTheToothItGoesHome) {
    take(places::kTrayHome);
    rubAt({500, 300}, 2);
    release({500, 300});
    EXPECT_EQ(rc->torchState, 0);
    // The loop was started by the pick-up though it never sounded, so a release short of the tooth
    // has to end it as well.
    EXPECT_FALSE(audio_->isEffectActive(rc->torchEffectId));
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    EXPECT_TRUE(rc->pending(&TreatmentScene::callhandpointer));
    wait(0.6);
    EXPECT_TRUE(isAt(rc->torch, places::kTorchHome));
    EXPECT_EQ(rc->toothStages[3]->opacity(), 0);
}

TEST_F(RootCanelTorchTest, LeavingTheSceneWhileTheTorchShinesStopsItsSound) {
    take(places::kTrayHome);
    rubAt(fingerFor(kCrown, places::kTorchTip), 1);
    const unsigned id = rc->torchEffectId;
    // Half of the 4 s light. By now the sound runs without a finger on the screen, so no release
    // will stop it and leaving the scene has to do so.
    wait(2.0);
    ASSERT_TRUE(audio_->isEffectActive(id));
    Director::instance().replaceScene(std::make_unique<Scene>("Elsewhere"));
    tick(2);
    EXPECT_FALSE(audio_->isEffectActive(id));
}

// ---------------------------------------------------------------------------
// Step 5: the target and the germs.

class RootCanelGermTest : public RootCanelTest {
  protected:
    void SetUp() override {
        RootCanelTest::SetUp();
        playToTarget();
        takeSounds();
    }
    // Germ i held still at a design point.
    void holdGerm(int i, Vec2 p) {
        // The wandering must stop first, or the next frame would carry the germ off the point
        // where the test puts it.
        rc->germs[i]->stopAllActions();
        rc->germs[i]->setPosition(p);
    }
    // Each call also empties the sound record, so it counts the closes since the call before.
    int popupCloses() { return count(takeSounds(), "popup_close.mp3"); }
};

// The target is the one tool that stays when the finger lifts: the press and the release of the
// same tap leave it in the middle at full size, grown from 0.8 to 1.
TEST_F(RootCanelGermTest, TheTapThatTakesTheTargetLeavesItInTheMiddle) {
    tap(places::kTrayHome);
    EXPECT_EQ(rc->targetState, 1);
    EXPECT_TRUE(isAt(rc->target, places::kPopUpCentre));
    EXPECT_NEAR(rc->target->scale(), 1, 1e-6);
    for (const Sprite* germ : rc->germs) {
        EXPECT_TRUE(germ->isVisible());
        EXPECT_EQ(germ->opacity(), 255);
    }
    // Taking the target must not kill a germ that happens to lie near the middle.
    EXPECT_EQ(rc->germCount, 0);
    EXPECT_EQ(rc->busy, 1);
    wait(0.5);
    EXPECT_EQ(rc->busy, 0);
    EXPECT_TRUE(isAt(rc->target, places::kPopUpCentre));
    // The germs wander: first to their second point, a second after they start.
    wait(0.6);
    const Vec2 germ = rc->germs[0]->position();
    EXPECT_NEAR(germ.x, places::kGermTurns[0].x, 10);
    // About 1.1 s have passed, so the germ may already be a little past its turning point; 10
    // points leave room for that.
    EXPECT_NEAR(germ.y, places::kGermTurns[0].y, 10);
}

TEST_F(RootCanelGermTest, ATapOnNoGermOnlyMovesTheTarget) {
    takeTarget();
    tap({384, 250});
    // The target jumps to the tap, and with no germ there neither the count, the state nor the
    // lock changes.
    EXPECT_TRUE(isAt(rc->target, {384, 250}));
    EXPECT_EQ(rc->germCount, 0);
    EXPECT_EQ(rc->targetState, 1);
    EXPECT_EQ(rc->busy, 0);
}

TEST_F(RootCanelGermTest, EachKillCountsOnceAndOnlyTheFourthClosesThePopUp) {
    takeTarget();
    for (int i = 0; i < 3; ++i) {
        killGerm(i);
        EXPECT_EQ(rc->germCount, i + 1);
        // A killed germ drops from opacity 255 to 254. The eye sees no difference, but it tells a
        // dead germ from a live one.
        EXPECT_EQ(rc->germs[i]->opacity(), 254);
        EXPECT_EQ(rc->targetState, 1);
        EXPECT_NE(rc->lastParticle("jums.plist"), nullptr);
    }
    // A dead germ under the target counts no more.
    tap(rc->germs[0]->position());
    // The mark has to keep a second tap from counting: otherwise one germ tapped twice would close
    // the pop-up with another still alive.
    EXPECT_EQ(rc->germCount, 3);
    // Longer than the closing takes to start after the fourth kill, so three kills are shown to
    // start nothing.
    wait(2.6);
    EXPECT_EQ(popupCloses(), 0);
    EXPECT_EQ(rc->popupMouth->scale(), 1);

    tap(rc->germs[3]->position());
    EXPECT_EQ(rc->germCount, 4);
    EXPECT_EQ(rc->targetState, 2);
    wait(0.5);
    // There are four germs, yet the count ends at 5. Moving past 4 within half a second means that
    // a later look at the count cannot find the closing value again.
    EXPECT_EQ(rc->germCount, 5);
    EXPECT_FALSE(rc->target->isVisible());
    EXPECT_EQ(rc->sprayState, 0);
    // The closing starts 2 s later.
    wait(1.9);
    EXPECT_EQ(popupCloses(), 0);
    wait(0.2);
    // Some 2.6 s after the fourth kill: half a second for the target to go and 2 s until the
    // close. At 2.4 s there was still no sound.
    EXPECT_EQ(popupCloses(), 1);
    wait(1.0);
    EXPECT_EQ(rc->popupMouth->scale(), 0);
    for (const Sprite* spot : rc->dirtSpots) EXPECT_FALSE(spot->isVisible());
    EXPECT_EQ(rc->targetState, 3);
}

TEST_F(RootCanelGermTest, TwoGermsUnderOneTapBothDieWithOneCloseOfThePopUp) {
    takeTarget();
    killGerm(0);
    killGerm(1);
    // The two germs stand at 400 and 440 and the tap falls at 420, 20 points from either, so the
    // target covers both. With two killed before, one tap takes the count from 2 to 4.
    holdGerm(2, {400, 700});
    holdGerm(3, {440, 700});
    takeSounds();
    tap({420, 700});
    EXPECT_EQ(rc->germCount, 4);
    EXPECT_EQ(rc->germs[2]->opacity(), 254);
    EXPECT_EQ(rc->germs[3]->opacity(), 254);
    // Long enough for a second close to show up, and for the spray to reach its tray.
    wait(6.0);
    EXPECT_EQ(popupCloses(), 1);
    EXPECT_EQ(rc->germCount, 5);
    EXPECT_EQ(rc->sprayState, 0);
    EXPECT_TRUE(isAt(rc->spray, places::kSprayHome));
}

// The closing holds the scene until the spray lies on its tray: taps while
// the pop-up shrinks and the spray slides in take nothing and close nothing.
TEST_F(RootCanelGermTest, TapsDuringTheCloseNeitherCloseItTwiceNorBreakTheSpray) {
    takeTarget();
    for (int i = 0; i < 3; ++i) killGerm(i);
    tap(rc->germs[3]->position());
    takeSounds();
    for (int t = 0; t < 33; ++t) {
        // The spray tray on its way in, the germs' places, the middle.
        tap(rc->sprayTray->position());
        // t % 4 walks through the four germ places over and over, so the dead germs are tapped
        // again at different moments of the close.
        tap(places::kGermPlaces[t % 4]);
        tap(places::kPopUpCentre);
        tick(3);
    }
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "popup_close.mp3"), 1);
    // No touch sound and no return sound means no tool was taken, not even for a moment. A spray
    // picked up while sliding in would be pulled out of its path.
    EXPECT_EQ(count(sounds, "button_touch.mp3"), 0);
    EXPECT_EQ(count(sounds, "return_tool.mp3"), 0);
    EXPECT_EQ(rc->sprayState, 0);
    EXPECT_TRUE(rc->sprayTray->isVisible());
    wait(0.5);
    EXPECT_TRUE(isAt(rc->spray, places::kSprayHome));
    EXPECT_TRUE(isAt(rc->sprayTray, places::kSprayHome));
    EXPECT_EQ(rc->busy, 0);
    // Now the spray is taken from where it lies.
    take(places::kSprayHome);
    EXPECT_EQ(rc->sprayState, 1);
    // A full 245 moves still finish the step, so the earlier taps neither used up the tool nor
    // changed its states.
    rubAt(fingerFor(game::testing::kMouthDirtMiddle, places::kSprayTip), 245);
    EXPECT_EQ(rc->sprayState, 2);
}

TEST_F(RootCanelGermTest, TheSprayTrayCannotBeTakenBeforeTheCloseHasBroughtIt) {
    takeTarget();
    for (int i = 0; i < 3; ++i) killGerm(i);
    tap(rc->germs[3]->position());
    wait(4.0);
    // Half way in, under the finger.
    take(rc->sprayTray->position());
    // The spray's state is 0 already, half a second after the last kill, so the state alone would
    // allow the pick. The scene's lock has to refuse it until the tray has landed.
    EXPECT_EQ(rc->sprayState, 0);
    EXPECT_TRUE(rc->sprayTray->isVisible());
}

// ---------------------------------------------------------------------------
// Step 7 and the end: after the spray only the panel answers.

class RootCanelEndTest : public RootCanelTest {
  protected:
    // Carries the level to its last step: 245 moves finish the spray, and the release that follows
    // must be ignored.
    void SetUp() override {
        RootCanelTest::SetUp();
        playToSpray();
        take(places::kSprayHome);
        rubAt(fingerFor(game::testing::kMouthDirtMiddle, places::kSprayTip), 245);
        release({100, 900});
        takeSounds();
    }
};

TEST_F(RootCanelEndTest, TheCelebrationBringsNext2Point5SecondsAfterTheLastSpray) {
    EXPECT_EQ(rc->sprayState, 2);
    EXPECT_EQ(rc->mouthDirt->opacity(), 0);
    EXPECT_FALSE(rc->sprayMist->isVisible());
    wait(2.3);
    EXPECT_EQ(count(takeSounds(), "cheer.mp3"), 0);
    // Reaches 2.5 s. The check at 2.3 s keeps the celebration from coming early and this one from
    // coming late.
    wait(0.2);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "Claping.mp3"), 1);
    EXPECT_EQ(count(sounds, "cheer.mp3"), 1);
    EXPECT_NE(rc->lastParticle("effect_juqing01_star01.plist"), nullptr);
    // The panel is reached through the global pointer, so a null one ends the test here instead of
    // crashing on the next line.
    ASSERT_NE(coinPanal_root_canel, nullptr);
    EXPECT_TRUE(isAt(coinPanal_root_canel->nextButton(), {360, 963}));
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(RootCanelEndTest, TouchBeginsDoNothingWhileThePanelsButtonsStillAnswer) {
    wait(3.0);
    takeSounds();
    const std::vector<Vec2> everywhere = {places::kTrayHome, places::kSprayHome,
                                          places::kDirtSpotPlaces[0], places::kPopUpCentre,
                                          places::kGermPlaces[0]};
    for (Vec2 p : everywhere) {
        take(p);
        // From each of the five starting places the finger visits all five, 25 moves in total, so
        // a tool picked up by mistake would also pass over its target.
        for (Vec2 q : everywhere) rubAt(q, 1);
        release(p);
    }
    // The lock set by the last step is never released; it is what turns away the touches on the
    // tools.
    EXPECT_EQ(rc->busy, 1);
    const std::array<int, 5> states = {rc->drillState, rc->applicatorState, rc->torchState,
                                       rc->targetState, rc->sprayState};
    // The end value of each tool: 4 for the drill, 3 for the target and 2 for the rest. A touch
    // that still reached a tool would lower or raise one of them.
    EXPECT_EQ(states, (std::array<int, 5>{4, 2, 2, 3, 2}));
    const std::vector<std::string> sounds = takeSounds();
    for (const char* name : {"button_touch.mp3", "return_tool.mp3", "panel_come.mp3"})
        EXPECT_EQ(count(sounds, name), 0) << name;
    EXPECT_EQ(audio_->activeEffectCount(), 0U);

    // The panel's Next still answers and leads to the loading screen of level 4.
    LEVELNO = 3;
    // Next adds one to the level number, which is why it was set to 3 first. The panel takes its
    // touches apart from the scene's lock, or the player would be stuck here.
    tap({360, 963});
    wait(1.0);
    EXPECT_EQ(LEVELNO, 4);
    EXPECT_EQ(sceneEvents_.back(), "replace Loading_AD");
}

// ---------------------------------------------------------------------------
// The whole level with each patient, from the scene's start to Next.

class RootCanelPlayThroughTest : public RootCanelTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // Calls the grandparent's set-up on purpose: the one in between starts a scene with its
        // own patient, and this test starts the scene with the patient of its parameter.
        GameTest::SetUp();
        startScene(GetParam());
    }
};

TEST_P(RootCanelPlayThroughTest, EveryStepLeadsToTheNextButton) {
    playToSpray();
    take(places::kSprayHome);
    rubAt(fingerFor(game::testing::kMouthDirtMiddle, places::kSprayTip), 245);
    release({100, 900});
    wait(3.0);
    EXPECT_TRUE(isAt(coinPanal_root_canel->nextButton(), {360, 963}));
    // The picture name carries the patient's number, so patient 2 must still show
    // ch_2_brushing_Character.png at the end.
    EXPECT_EQ(rc->face.body->picture(),
              "ch_" + std::to_string(GetParam()) + "_brushing_Character.png");
    EXPECT_TRUE(missingNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Patients, RootCanelPlayThroughTest, ::testing::Values(1, 2, 3, 4));
