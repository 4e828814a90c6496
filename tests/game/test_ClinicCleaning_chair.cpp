// Clinic cleaning, the chair: the bar through sponge, shower and towel, the
// tools' looping sounds, the needle and its cuts, the chair choice and the
// end of the level.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ClinicCleaningFixture.h"
#include "LevelStandIns.h"
#include "SceneChecks.h"
#include "core/AudioEngine.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "scenes/SceneKit.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::ClinicCleaningTest;
using game::testing::expectAt;
using game::testing::kBesideChairX;
using game::testing::played;
using game::testing::runningLayer;
using game::testing::worldCentre;
using game::testing::clinic_tips::kSprayTip;
namespace clinic = ClinicCleaning_places;
using kit::dp;

namespace {

// Bubble 1 at (387, 896) lies more than a tip's reach from every other
// bubble: rubbing there soaps it alone.
constexpr Vec2 kLoneBubble{387, 900};

}  // namespace

// The hint hand points up: a tap where its fingertip stands when each hint
// starts takes what that step takes.
TEST_F(ClinicCleaningTest, EachHintStartsWithItsFingertipOnTheThingToTake) {
    constexpr Vec2 kFingertip{-15, 45};
    const auto expectFingertipOn = [this](const Sprite* thing, const char* what) {
        EXPECT_TRUE(thing->boundingBox().contains(cc->hintStart + kFingertip)) << what;
        EXPECT_TRUE(cc->hand->isVisible()) << what;
    };
    expectFingertipOn(cc->garbage[4], "garbage 5");
    // The first hint stands on the paper itself, not on the floor beside it.
    EXPECT_LT((cc->hintStart + kFingertip).distance(cc->garbage[4]->position()), 8.0f);
    binGarbage();
    wait(2.7);
    expectFingertipOn(cc->toolThumbs[2], "thumb 3");
    for (Vec2 home : clinic::kToolThumbHomes) drag(home, game::testing::kInCabinet);
    wait(2.7);
    expectFingertipOn(cc->mop, "mop");
    mopFloor();
    expectFingertipOn(cc->wallCleaner, "wall cleaner");
    cleanWall();
    expectFingertipOn(cc->sponge, "sponge");
    soapChair();
    expectFingertipOn(cc->shower, "shower");
    rinseChair();
    expectFingertipOn(cc->towel, "towel");
    dryChair();
    expectFingertipOn(cc->needle, "needle");
}

TEST_F(ClinicCleaningTest, AnEleventhRubOnABubbleGivesNoProgress) {
    playToSponge();
    holdDrag(clinic::kSpongeArrival, kLoneBubble, 1);
    rub(kLoneBubble, 9);
    EXPECT_EQ(cc->bubbles[0]->opacity(), 250);
    EXPECT_EQ(cc->progressBar->percentage(), 2.5f);
    EXPECT_EQ(cc->chairDirt->opacity(), 245);
    rub(kLoneBubble, 1);
    EXPECT_EQ(cc->bubbles[0]->opacity(), 255);
    EXPECT_EQ(cc->progressBar->percentage(), 2.5f);
    rub(kLoneBubble, 5);
    EXPECT_EQ(cc->progressBar->percentage(), 2.5f);
    for (size_t i = 1; i < cc->bubbles.size(); ++i) EXPECT_EQ(cc->bubbles[i]->opacity(), 0);
}

TEST_F(ClinicCleaningTest, TheBarIsEmptyWhenEachRinseToolComesAndFullWhenItsStepEnds) {
    playToSponge();
    EXPECT_EQ(cc->progressBar->percentage(), 0);
    holdDrag(clinic::kSpongeArrival, {270, 220});
    scrubChair({0, 0});
    EXPECT_EQ(cc->cleanStep, 6);
    EXPECT_EQ(cc->progressBar->percentage(), 100);
    EXPECT_EQ(cc->chairDirt->opacity(), 0);
    for (const Sprite* bubble : cc->bubbles) EXPECT_GE(bubble->opacity(), 250);
    up({270, 880});
    wait(2.7);
    ASSERT_EQ(cc->shower->tag(), 1);
    EXPECT_EQ(cc->progressBar->percentage(), 0);
    for (const Sprite* drop : cc->drops) EXPECT_EQ(drop->opacity(), 0);

    holdDrag(clinic::kSpongeArrival, Vec2{270, 220} - kSprayTip);
    scrubChair(kSprayTip);
    EXPECT_EQ(cc->cleanStep, 7);
    EXPECT_EQ(cc->progressBar->percentage(), 100);
    for (const Sprite* drop : cc->drops) EXPECT_EQ(drop->opacity(), 255);
    for (const Sprite* bubble : cc->bubbles) EXPECT_LE(bubble->opacity(), 5);
    up(Vec2{270, 880} - kSprayTip);
    wait(2.7);
    ASSERT_EQ(cc->towel->tag(), 1);
    EXPECT_EQ(cc->progressBar->percentage(), 0);

    holdDrag(clinic::kTowelHome, {270, 220});
    scrubChair({0, 0});
    EXPECT_EQ(cc->cleanStep, 8);
    EXPECT_EQ(cc->progressBar->percentage(), 100);
    for (const Sprite* drop : cc->drops) EXPECT_LE(drop->opacity(), 5);
    up({270, 880});
    wait(2.7);
    EXPECT_EQ(cc->needle->tag(), 1);
    expectAt(cc->progressBar, clinic::kProgressAway);
}

// The fixture's spray tip is the shower's own and not the tongue spray's,
// which has the same name in its fixture.
TEST_F(ClinicCleaningTest, TheSprayTipOfTheTestsIsWhereTheShowerSprays) {
    playToShower();
    holdDrag(clinic::kSpongeArrival, kLoneBubble - kSprayTip, 1);
    expectAt(cc->waterSpray, kLoneBubble);
}

TEST_F(ClinicCleaningTest, TheWaterShowsOnlyAsTheSoapGoes) {
    playToShower();
    holdDrag(clinic::kSpongeArrival, kLoneBubble - kSprayTip, 1);
    EXPECT_EQ(cc->progressBar->percentage(), 0.25f);
    // 0.25 % of 255, truncated.
    for (const Sprite* drop : cc->drops) EXPECT_EQ(drop->opacity(), 0);
    rub(kLoneBubble - kSprayTip, 3);
    EXPECT_EQ(cc->progressBar->percentage(), 1);
    for (const Sprite* drop : cc->drops) EXPECT_EQ(drop->opacity(), 2);
    EXPECT_TRUE(cc->waterSpray->isVisible());
    up(kLoneBubble - kSprayTip);
    EXPECT_EQ(cc->waterSpray->position(), (Vec2{10000, 10000}));
    EXPECT_EQ(cc->progressBar->percentage(), 1);
}

// Each tool that loops while held, and the step it is held in.
struct LoopingTool {
    const char* name;
    Sprite* ClinicCleaning::*tool;
    Vec2 rest;
    unsigned ClinicCleaning::*effect;
};

// Three takes and releases of each looping tool, then the level pop-up over
// the scene and closed again: a release stops its loop, so the resume-all of
// the closing wakes nothing, and no more than the one held loop is ever alive.
TEST_F(ClinicCleaningTest, ReleasedToolsLeaveNoLoopForAResumeAllToWake) {
    const auto takeAndReleaseThrice = [this](const LoopingTool& t) {
        for (int i = 0; i < 3; ++i) {
            down(t.rest);
            tick();
            EXPECT_EQ((cc->*t.tool)->opacity(), 254) << t.name;
            EXPECT_EQ(audio_->activeEffectCount(), 1u) << t.name;
            EXPECT_TRUE(audio_->isEffectActive(cc->*t.effect)) << t.name;
            move(t.rest + Vec2{0, 30});
            tick();
            up(t.rest + Vec2{0, 30});
            tick();
            EXPECT_EQ(audio_->activeEffectCount(), 0u) << t.name;
            wait(0.6);
        }
        // The level pop-up and back.
        tap(160, 963);
        tick();
        ASSERT_EQ(Director::instance().runningScene()->className(), "PlayArea_NewScreen");
        tap(727, 780);
        tick();
        ASSERT_EQ(Director::instance().runningScene()->className(), "ClinicCleaning");
        EXPECT_EQ(audio_->activeEffectCount(), 0u) << t.name;
    };
    binGarbage();
    putToolsAway();
    takeAndReleaseThrice(
        {"mop", &ClinicCleaning::mop, clinic::kMopHome, &ClinicCleaning::mopEffectId});
    mopFloor();
    takeAndReleaseThrice({"wall cleaner", &ClinicCleaning::wallCleaner, clinic::kWallCleanerHome,
                          &ClinicCleaning::wallEffectId});
    cleanWall();
    takeAndReleaseThrice({"sponge", &ClinicCleaning::sponge, clinic::kSpongeArrival,
                          &ClinicCleaning::spongeEffectId});
    soapChair();
    // The shower, held at its head, is taken where the hint starts.
    takeAndReleaseThrice(
        {"shower", &ClinicCleaning::shower, {708, 57}, &ClinicCleaning::showerEffectId});
    rinseChair();
    takeAndReleaseThrice(
        {"towel", &ClinicCleaning::towel, clinic::kTowelHome, &ClinicCleaning::towelEffectId});
    dryChair();
    EXPECT_EQ(cc->cleanStep, 8);
    EXPECT_EQ(audio_->activeEffectCount(), 0u);
}

TEST_F(ClinicCleaningTest, LeavingTheSceneWithAToolInTheHandStopsItsLoop) {
    playToSponge();
    down(clinic::kSpongeArrival);
    tick();
    ASSERT_EQ(audio_->activeEffectCount(), 1u);
    Director::instance().replaceScene(std::make_unique<Scene>("Elsewhere"));
    tick(2);
    EXPECT_EQ(audio_->activeEffectCount(), 0u);
}

// The back key in the middle of a rub: the exit question takes the finger,
// so the sponge is let go where it is and flies home, and after No nothing
// is stuck to a finger that has long left the glass.
TEST_F(ClinicCleaningTest, TheExitQuestionOverAHeldToolSendsItHomeWithItsLoopStopped) {
    playToSponge();
    holdDrag(clinic::kSpongeArrival, clinic::kSpongeArrival + Vec2{-40, -60}, 4);
    ASSERT_EQ(audio_->activeEffectCount(), 1u);
    back();
    tick(2);
    ASSERT_EQ(runningClass(), "Exit_PopUp_Ad_View");
    EXPECT_EQ(audio_->activeEffectCount(), 0u);
    up(clinic::kSpongeArrival + Vec2{-40, -60});
    wait(0.5);
    const Vec2 no = worldCentre(runningLayer<Exit_PopUp_Ad_View>()->noButton());
    tap(no.x, no.y);
    wait(1);
    ASSERT_EQ(runningClass(), "ClinicCleaning");
    EXPECT_EQ(audio_->activeEffectCount(), 0u);
    expectAt(cc->sponge, clinic::kRinseToolHome);
    // The sponge is free to take again and its loop comes with it.
    down(clinic::kRinseToolHome);
    tick();
    EXPECT_EQ(audio_->activeEffectCount(), 1u);
}

TEST_F(ClinicCleaningTest, ANeedleOnAStitchedCutDoesNothingAndIsFreeAgainAfterItsPath) {
    playToNeedle();
    sew(0);
    EXPECT_EQ(cc->needle->opacity(), 253);
    EXPECT_EQ(cc->cutsBegun, 1);
    // While it sews it cannot be taken.
    tap(cc->needle->position());
    EXPECT_EQ(cc->needle->opacity(), 253);
    wait(3.9);
    EXPECT_TRUE(cc->stitches[0]->isVisible());
    // Eight points at 0.5 s, the way home and the 0.1 s wait.
    wait(0.6);
    EXPECT_EQ(cc->needle->opacity(), 255);
    expectAt(cc->needle, clinic::kTowelHome);
    sew(0);
    EXPECT_EQ(cc->cutsBegun, 1);
    wait(0.6);
    EXPECT_EQ(cc->needle->opacity(), 255);
    EXPECT_EQ(cc->cleanStep, 8);
}

// The cuts sewn in two orders; before the last cut the needle wanders beside
// the chair for two seconds, so checks asked for by those moves would fall
// while the last cut is still being sewn.
class SewingOrderTest : public ClinicCleaningTest,
                        public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(SewingOrderTest, TheNeedleIsOffScreenAtTheChairChoiceAndStaysThere) {
    playToNeedle();
    const auto order = GetParam();
    for (int k = 0; k < 3; ++k) {
        if (k == 2) {
            down(clinic::kTowelHome);
            tick();
            glide(clinic::kTowelHome, {kBesideChairX, 300}, 10);
            for (int i = 0; i < 120; ++i) {
                move({kBesideChairX, 300.0f + static_cast<float>(i % 20) * 10});
                tick();
            }
            const Vec2 finger =
                clinic::kCutPlaces[order[k]] - game::testing::clinic_tips::kNeedleTip;
            glide({kBesideChairX, 490}, {kBesideChairX, finger.y}, 10);
            glide({kBesideChairX, finger.y}, finger, 6);
            up(finger);
            tick();
        } else {
            sew(order[k]);
        }
        EXPECT_EQ(cc->cutsBegun, k + 1);
        wait(k == 2 ? 0.1 : 5.6);
    }
    // The chairs come only from the last cut's own moves, 5.5 s on.
    wait(4.8);
    EXPECT_EQ(cc->cleanStep, 8);
    for (int i = 0; i < 120 && cc->cleanStep != 9; ++i) tick();
    ASSERT_EQ(cc->cleanStep, 9);
    wait(1.2);
    expectAt(cc->needle, {1500, 250});
    EXPECT_EQ(cc->needle->opacity(), 250);
    expectAt(cc->sidePanel, clinic::kSidePanelIn);
    for (const Sprite* thumb : cc->chairThumbs) EXPECT_FLOAT_EQ(thumb->scaleX(), 0.8f);
    tap(clinic::kChairThumbPlaces[0]);
    wait(6);
    expectAt(cc->needle, {1500, 250});
    EXPECT_EQ(cc->cleanStep, 1000);
}

INSTANTIATE_TEST_SUITE_P(Orders, SewingOrderTest,
                         ::testing::Values(std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 2, 0}));

class ChairChoiceTest : public ClinicCleaningTest {
  protected:
    void SetUp() override {
        ClinicCleaningTest::SetUp();
        playToNeedle();
        for (int i : {0, 2, 1}) {
            sew(i);
            wait(5.6);
        }
        wait(1.2);
        ASSERT_EQ(cc->cleanStep, 9);
        takeSounds();
    }
};

TEST_F(ChairChoiceTest, ATouchBesideTheDesignsDoesNothing) {
    for (Vec2 p : {Vec2{50, 860}, Vec2{50, 685}, Vec2{300, 500}, Vec2{140, 469}}) {
        tap(p);
        EXPECT_EQ(cc->cleanStep, 9) << p.x << "," << p.y;
    }
    EXPECT_EQ(cc->chair->picture(), "chair_default.png");
    EXPECT_TRUE(takeSounds().empty());
}

class ChairDesignTest : public ChairChoiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChairDesignTest, EachDesignBecomesTheChair) {
    const int a = GetParam();
    tap(clinic::kChairThumbPlaces[a - 1]);
    EXPECT_EQ(cc->chair->picture(), kit::numbered("chair_%d.png", a));
    EXPECT_EQ(cc->cleanStep, 1000);
}

INSTANTIATE_TEST_SUITE_P(Designs, ChairDesignTest, ::testing::Range(1, 6));

TEST_F(ChairChoiceTest, TheChoiceEndsTheLevelOnceWithACheerAndNext) {
    tap(clinic::kChairThumbPlaces[2]);
    EXPECT_EQ(cc->probe->tag(), 1);
    expectAt(cc->panel()->nextButton(), {360, 963});
    wait(0.2);
    const auto sounds = takeSounds();
    EXPECT_EQ(count(sounds, "cheer.mp3"), 1);
    EXPECT_FALSE(played(sounds, "Claping.mp3"));
    EXPECT_NE(cc->lastParticle("effect_juqing01_star01.plist"), nullptr);
    for (const Sprite* thumb : cc->chairThumbs) expectAt(thumb, {20000, 2000});
    expectAt(cc->sidePanel, {20000, 2000});
    // Later touches where the designs were change nothing.
    tap(clinic::kChairThumbPlaces[0]);
    wait(0.5);
    EXPECT_EQ(cc->chair->picture(), "chair_3.png");
    EXPECT_FALSE(played(takeSounds(), "cheer.mp3"));
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(ChairChoiceTest, NextGoesRoundToLevelOne) {
    tap(clinic::kChairThumbPlaces[4]);
    wait(0.5);
    tap(360, 963);
    wait(1.0);
    EXPECT_EQ(LEVELNO, 1);
    EXPECT_EQ(Director::instance().runningScene()->className(), "Loading_AD");
}

// The needle taken again after the last cut and waved about while the chairs
// are still to come: the moves ask for nothing more, and the chairs come once.
TEST_F(ClinicCleaningTest, MovesAfterTheLastCutAskForNoMoreChairChecks) {
    playToNeedle();
    for (int i : {1, 2}) {
        sew(i);
        wait(5.6);
    }
    // The first cut's path is the short one: home again 4.44 s on.
    sew(0);
    ASSERT_EQ(cc->cutsBegun, 3);
    wait(4.5);
    down(clinic::kTowelHome);
    tick();
    ASSERT_EQ(cc->needle->opacity(), 254);
    const int pending = cc->numberOfRunningActions();
    rub(clinic::kTowelHome, 30);
    EXPECT_LE(cc->numberOfRunningActions(), pending);
    up(clinic::kTowelHome);
    wait(1.5);
    EXPECT_EQ(cc->cleanStep, 9);
    expectAt(cc->sidePanel, clinic::kSidePanelIn);
}
