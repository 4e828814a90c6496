// Root canal: the scene's layout, the dirt-spot tap, and the tools on the
// tooth: drill, applicator and torch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootCanelFixture.h"
#include "SceneChecks.h"
#include "core/Input.h"
#include "core/Sprite.h"
#include "shell/DesignSpace.h"
#include "shell/Screens.h"

using namespace eng;
using game::testing::drawnPictures;
using game::testing::expectAt;
using game::testing::fingerFor;
using game::testing::kCrown;
using game::testing::RootCanelTest;
namespace places = root_canel_places;

TEST_F(RootCanelTest, LevelThreeOpensThisScene) {
    auto scene = createLevelScene(3);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and a null scene
    // would crash the test run instead of failing this test.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "root_canel");
}

TEST_F(RootCanelTest, ElementsAreDrawnInTheOrderOfTheLayoutAndNoneIsMissing) {
    // The frame's level button comes first; the scene's table follows.
    const std::vector<std::string> flat = {"level_btn.png",
                                           "Background.png",
                                           "ch_1_brushing_Eye-White-Party.png",
                                           "ch_1_brushing_Eye-Ball.png",
                                           "ch_1_brushing_Character.png",
                                           "ch_1_brushing_Eye-Brow.png",
                                           "ch_1_brushing_Lips.png",
                                           "ch_1_brushing_Hair.png",
                                           "clean_Mouth.png",
                                           "Mouth_Dirt.png",
                                           "Dirt-1.png",
                                           "Dirt-2.png",
                                           "Dirt-3.png",
                                           "bg.png",
                                           "panel.png",
                                           "Mouth.png",
                                           "New-Teeth-1.png",
                                           "New-Teeth-2.png",
                                           "New-Teeth-3.png",
                                           "Dirt-1.png",
                                           "Dirt-2.png",
                                           "Dirt-3.png",
                                           "teeth_bg.png",
                                           "Ani_1.png",
                                           "Ani_2.png",
                                           "Ani_3.png",
                                           "Ani_4.png",
                                           "Fro-Remove.png",
                                           "root_Germs-1.png",
                                           "root_Germs-2.png",
                                           "root_Germs-3.png",
                                           "root_Germs-4.png"};
    // The second argument picks one group of the scene's pictures, and the five groups 0, 2, 5, 10
    // and 50 are compared one by one. The vectors must match exactly, so a swapped, extra or
    // absent picture fails. Dirt-1 to Dirt-3 stand in the list twice, once for the mouth and once
    // for the pop-up, so their place in the list is what tells the two sets apart.
    EXPECT_EQ(drawnPictures(*rc, 0), flat);
    const std::vector<std::string> tools = {
        "Plate.png",       "drill-Penal.png",  "Drill-Use.png",  "Removar_Penal.png",
        "Removar-Use.png", "Torche_Penal.png", "Torche_Use.png", "Target.png",
        "Spray_Penal.png", "Spray_Penal.png"};
    EXPECT_EQ(drawnPictures(*rc, 2), tools);
    EXPECT_EQ(drawnPictures(*rc, 5), std::vector<std::string>{"CloseNormal.png"});
    EXPECT_EQ(drawnPictures(*rc, 10), std::vector<std::string>{"More.png"});
    EXPECT_EQ(drawnPictures(*rc, 50), std::vector<std::string>{"Handpuppy.png"});
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(RootCanelTest, ElementsStartWhereAndHowTheLayoutSays) {
    for (const Sprite* hidden : {rc->drill, rc->applicator, rc->torch, rc->probe})
        EXPECT_FALSE(hidden->isVisible()) << hidden->picture();
    // The germs are hidden by visibility while their opacity stays at 255. A kill later takes the
    // opacity to 254, so a germ that started below 255 would blur that mark.
    for (const Sprite* germ : rc->germs) {
        EXPECT_FALSE(germ->isVisible());
        EXPECT_EQ(germ->opacity(), 255);
    }
    // The first tooth stage is hidden by scale and the other three by opacity. Stage 0 grows to
    // scale 1 when the close-up opens, while stages 1 to 3 fade in over the one before, so their
    // opacity has to start at 0 to serve as a count of rubbing moves.
    EXPECT_EQ(rc->toothStages[0]->scale(), 0);
    EXPECT_EQ(rc->toothStages[0]->opacity(), 255);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(rc->toothStages[i]->scale(), 1);
        EXPECT_EQ(rc->toothStages[i]->opacity(), 0);
    }
    EXPECT_EQ(rc->workArea->opacity(), 0);
    EXPECT_EQ(rc->mouthDirt->opacity(), 255);
    EXPECT_EQ(rc->popupMouth->scale(), 0);
    EXPECT_EQ(rc->torch->anchorPoint(), (Vec2{0.8f, 0.7f}));
    EXPECT_NEAR(rc->target->scale(), 0.8f, 1e-6);
    EXPECT_NEAR(rc->probe->scale(), 0.7f, 1e-6);
    EXPECT_TRUE(rc->spray->isVisible());
    expectAt(rc->spray, {1500, 124.4f});
    // The dust hangs on the drill and the mist on the spray, so both travel with their tool and
    // need no moves of their own.
    EXPECT_EQ(rc->drillDust->parent(), rc->drill);
    EXPECT_EQ(rc->drillDust->localZOrder(), 15);
    EXPECT_FALSE(rc->drillDust->isVisible());
    EXPECT_EQ(rc->sprayMist->parent(), rc->spray);
    EXPECT_EQ(rc->sprayMist->rotation(), -180);
    EXPECT_FALSE(rc->sprayMist->isVisible());
    expectAt(rc->levelButton, {1050.4f, 914.9f});
    expectAt(rc->moreButton, {1050.4f, 1914.9f});
    // 10 is the value of a step that is not open yet. The drill's state goes from 10 to 0 when a
    // dirt spot is tapped, and the later tools wait at 10 until the step before them is done.
    for (int state :
         {rc->drillState, rc->applicatorState, rc->torchState, rc->targetState, rc->sprayState})
        EXPECT_EQ(state, 10);
    // The hand shows at once and slides with its fingertip (it points right,
    // 40 points ahead of its centre) over the left dirt spot, at both ends of
    // its way.
    EXPECT_TRUE(rc->hand->isVisible());
    constexpr Vec2 kFingertip{40, 0};
    // The waits add up, so the second sample falls 2.1 s after the loop starts. The tip may be 16
    // points off the spot's middle sideways but just 1 point in height, which fits a level slide
    // to and fro.
    for (double leg : {1.1, 1.0}) {
        wait(leg);
        const Vec2 tip = rc->hand->position() + kFingertip;
        EXPECT_TRUE(rc->dirtSpots[1]->boundingBox().contains(tip)) << tip.x << " " << tip.y;
        EXPECT_NEAR(tip.y, places::kDirtSpotPlaces[1].y, 1);
        EXPECT_NEAR(tip.x, places::kDirtSpotPlaces[1].x, 16);
    }
}

// On a design space wider than tall in proportion the mist's squeeze shows
// against the per-axis factors.
TEST_F(RootCanelTest, TheMistIsSqueezedAcrossByTheDesignSpacesOwnFactors) {
    // The design space has to change before create(), because the scene takes its factors while it
    // is built. The fixture's own scene rc was built earlier and would not show the change. Here
    // the factor across is 864 / 768 = 1.125 and the one upwards is 1024 / 1024 = 1.
    Director::instance().setDesignResolutionExactFit({864, 1024});
    auto wide = root_canel::create();
    // The mist carries a squeeze of its own on top of the axis factor: 0.7 * 1.125 = 0.7875
    // across, while its height keeps the plain factor 1.
    EXPECT_NEAR(wide->sprayMist->scaleX(), 0.7f * 864 / 768, 1e-5);
    EXPECT_NEAR(wide->sprayMist->scaleY(), 1, 1e-5);
    EXPECT_NEAR(wide->hand->scaleX(), 864.0f / 768, 1e-5);
}

TEST_F(RootCanelTest, TheSceneDropsTheRewardListenerOnceAndKeepsItsPanelInItsPointer) {
    // The global pointer and the scene must name the same panel, since other tests reach the Next
    // button through that global.
    EXPECT_EQ(coinPanal_root_canel, rc->panel());
    EXPECT_EQ(countAd("Orvane::removeOrvaneRewardListener"), 1);
}

// ---------------------------------------------------------------------------
// Step 1: the dirt spots.

TEST_F(RootCanelTest, ADirtSpotOpensThePopUpOnceAndLaterTapsDoNothing) {
    // This point lies on none of the dirt spots, so the drill step must stay locked and the scene
    // idle.
    tap({700, 600});
    wait(0.3);
    EXPECT_EQ(rc->drillState, 10);
    EXPECT_EQ(rc->busy, 0);
    // Taking the sounds empties the record, so the checks below see just what is played from here
    // on.
    takeSounds();
    tap(places::kDirtSpotPlaces[2]);
    // The lock is set by the tap itself, while the sound and the drill's state follow within 0.1
    // s. In that gap busy is what keeps a second tap from opening the pop-up again.
    EXPECT_EQ(rc->busy, 1);
    EXPECT_TRUE(takeSounds().empty());
    wait(0.1);
    EXPECT_EQ(rc->drillState, 0);
    EXPECT_EQ(count(takeSounds(), "panel_come.mp3"), 1);
    // Together with the 0.1 s above this makes 2.8 s, enough for the pop-up and the drill's tray
    // to arrive and for the scene to let go.
    wait(2.7);
    EXPECT_EQ(rc->busy, 0);
    expectAt(rc->drillTray, places::kTrayHome);
    expectAt(rc->drill, places::kDrillHome);
    EXPECT_FALSE(rc->drill->isVisible());
    expectAt(rc->popupDirt[0], places::kPopUpDirtPlaces[0]);
    EXPECT_EQ(rc->popupMouth->scale(), 1);
    // The same places again, now under the pop-up: nothing opens twice.
    takeSounds();
    for (Vec2 spot : places::kDirtSpotPlaces) tap(spot);
    wait(0.5);
    EXPECT_EQ(count(takeSounds(), "panel_come.mp3"), 0);
    EXPECT_EQ(rc->drillState, 0);
}

// ---------------------------------------------------------------------------
// Step 2: the drill.

TEST_F(RootCanelTest, TheDrillLetGoBeforeAnyDirtGoesHomeAndLeavesTheStepOpen) {
    openPopUp();
    take(places::kTrayHome);
    // State 1 is the drill in the hand before it has met any dirt. The tray picture hides
    // meanwhile, so the tool is not seen in two places.
    EXPECT_EQ(rc->drillState, 1);
    EXPECT_FALSE(rc->drillTray->isVisible());
    move({600, 300});
    tick();
    release({600, 300});
    // The state falls back in the release itself, but the tray place shows again only after the
    // flight home, hence the wait further down.
    EXPECT_EQ(rc->drillState, 0);
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    wait(0.6);
    expectAt(rc->drill, places::kDrillHome);
    EXPECT_TRUE(rc->drillTray->isVisible());
    EXPECT_EQ(rc->busy, 0);
    // A backdrop still at scale 0 shows that letting go did not open the close-up by mistake.
    EXPECT_EQ(rc->closeUpBackdrop->scale(), 0);
}

// The parameter is the index of the pop-up's dirt spot, 0 to 2. Each value runs in a fresh scene,
// so one spot alone has to be enough.
class RootCanelCloseUpTest : public RootCanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(RootCanelCloseUpTest, AnyOneDirtSpotOfThePopUpOpensTheCloseUp) {
    openPopUp();
    take(places::kTrayHome);
    // fingerFor gives the finger's place that lays the tool's tip on the target. The tip sits away
    // from the finger, so moving the finger to the dirt itself would miss it.
    move(fingerFor(places::kPopUpDirtPlaces[GetParam()], places::kDrillTip));
    tick();
    EXPECT_EQ(rc->drillState, 2);
    // Lifting the finger now changes nothing.
    release({600, 300});
    // From state 2 on the drill has left the finger, so the release must not send it home with the
    // return sound.
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 0);
    wait(1.1);
    EXPECT_EQ(rc->toothStages[0]->scale(), 1);
    expectAt(rc->toothStages[0], places::kToothPlace);
    EXPECT_EQ(rc->closeUpBackdrop->scale(), 1);
    EXPECT_TRUE(rc->drillTray->isVisible());
    EXPECT_EQ(rc->busy, 0);
}

INSTANTIATE_TEST_SUITE_P(Dirt, RootCanelCloseUpTest, ::testing::Values(0, 1, 2));

// ---------------------------------------------------------------------------
// The rubbing tools: drill, applicator and spray count overlapping moves.

namespace {

// One row describes one tool for the shared tests below. Members of the scene are named through
// pointers to members, so a single test body can read whichever state, tray, sound or particle
// belongs to its tool, and a new rubbing tool needs one more row and no new test.
struct Rub {
    const char* tool;
    void (RootCanelTest::*playTo)();
    Sprite* root_canel::*trayNode;
    Vec2 tray;
    Vec2 tip;
    Vec2 target;
    int root_canel::*state;
    // held is the state with the tool in the hand, fallsBackTo the one after an early release, and
    // done the one after the last move. The drill uses 3, 2 and 4, because its states 0 and 1
    // belong to the earlier pick-up that opens the close-up; the other two use 1, 0 and 2.
    int held, fallsBackTo, done;
    // This names the field and not a sound: the id in it changes with each pick-up, so a test that
    // needs the old loop has to copy the id first.
    unsigned root_canel::*loop;
    // Moves that counted so far; what is still to rub is 255 minus that.
    int (*rubbed)(const root_canel&);
    int (*left)(const root_canel&);
    ParticleSystem* root_canel::*carried;  // shown while rubbing, or null
};

// Drill and applicator cross-fade two tooth stages: the next stage gains one step of opacity per
// move while the present one loses one, so after 100 moves they stand at 100 and 155. The spray
// has one picture, the mouth's dirt, so its count is 255 minus what is left. The lambdas capture
// nothing, which lets them convert to the plain function pointers of Rub.
const Rub kRootCanelRubs[] = {
    {"drill", &RootCanelTest::playToCloseUp, &root_canel::drillTray, places::kTrayHome,
     places::kDrillTip, kCrown, &root_canel::drillState, 3, 2, 4, &root_canel::drillEffectId,
     [](const root_canel& r) { return int{r.toothStages[1]->opacity()}; },
     [](const root_canel& r) { return int{r.toothStages[0]->opacity()}; }, &root_canel::drillDust},
    {"applicator", &RootCanelTest::playToApplicator, &root_canel::applicatorTray, places::kTrayHome,
     places::kApplicatorTip, kCrown, &root_canel::applicatorState, 1, 0, 2,
     &root_canel::applicatorEffectId,
     [](const root_canel& r) { return int{r.toothStages[2]->opacity()}; },
     [](const root_canel& r) { return int{r.toothStages[1]->opacity()}; }, nullptr},
    {"spray", &RootCanelTest::playToSpray, &root_canel::sprayTray, places::kSprayHome,
     places::kSprayTip, game::testing::kMouthDirtMiddle, &root_canel::sprayState, 1, 0, 2,
     &root_canel::sprayEffectId, [](const root_canel& r) { return 255 - r.mouthDirt->opacity(); },
     [](const root_canel& r) { return int{r.mouthDirt->opacity()}; }, &root_canel::sprayMist},
};

}  // namespace

class RootCanelRubTest : public RootCanelTest, public ::testing::WithParamInterface<Rub> {
  protected:
    void SetUp() override {
        // The base set-up goes first, since playTo drives the scene that it starts.
        RootCanelTest::SetUp();
        (this->*GetParam().playTo)();
        // The run-up plays many sounds of its own; they are dropped here so that the counts in the
        // tests start at zero.
        takeSounds();
    }
    Vec2 finger() const { return fingerFor(GetParam().target, GetParam().tip); }
    // Read from the scene at each call and not stored, so the value is current after every move.
    int state() const { return rc->*GetParam().state; }
    unsigned loop() const { return rc->*GetParam().loop; }
    int rubbed() const { return GetParam().rubbed(*rc); }
    int left() const { return GetParam().left(*rc); }
};

TEST_P(RootCanelRubTest, TheLoopWaitsPausedUntilTheTipMeetsItsTarget) {
    take(GetParam().tray);
    EXPECT_EQ(state(), GetParam().held);
    // The loop starts with the pick-up but paused, so it counts as active and is silent. Both
    // halves matter: an effect that had never started would also make no sound.
    ASSERT_TRUE(audio_->isEffectActive(loop()));
    EXPECT_TRUE(audio_->isEffectPaused(loop()));
    // A place far from the target for all three tools: moves here must neither wake the loop nor
    // count.
    rubAt({100, 900}, 3);
    EXPECT_TRUE(audio_->isEffectPaused(loop()));
    EXPECT_EQ(rubbed(), 0);
    rubAt(finger(), 1);
    EXPECT_FALSE(audio_->isEffectPaused(loop()));
    // The very first overlapping move both resumes the loop and counts, so it leaves 1 rubbed and
    // 254 to go.
    EXPECT_EQ(rubbed(), 1);
    EXPECT_EQ(left(), 254);
    if (GetParam().carried) {
        EXPECT_TRUE((rc->*GetParam().carried)->isVisible());
    }
}

TEST_P(RootCanelRubTest, The245thOverlappingMoveEndsTheRub) {
    take(GetParam().tray);
    // Copied before the end, so that the check below asks about this loop whatever the field holds
    // by then.
    const unsigned id = loop();
    // One move short of the end. The count is then 244 and 255 - 244 = 11 is left; the next move
    // would leave 10, and there the step finishes by jumping to 255 and 0 instead of fading the
    // rest.
    rubAt(finger(), 244);
    EXPECT_EQ(state(), GetParam().held);
    EXPECT_EQ(rubbed(), 244);
    EXPECT_EQ(left(), 11);
    rubAt(finger(), 1);
    EXPECT_EQ(state(), GetParam().done);
    EXPECT_EQ(rubbed(), 255);
    EXPECT_EQ(left(), 0);
    EXPECT_FALSE(audio_->isEffectActive(id));
    if (GetParam().carried) {
        EXPECT_FALSE((rc->*GetParam().carried)->isVisible());
    }
    // More moves and the release after success change nothing.
    rubAt(finger(), 5);
    // In the done state the tool is no longer held, so a release plays no return sound and does
    // not lower the state.
    release(finger());
    EXPECT_EQ(state(), GetParam().done);
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 0);
}

TEST_P(RootCanelRubTest, AReleaseKeepsTheProgressAndTheHintComesBackOnlyWhileUntouched) {
    take(GetParam().tray);
    // Let go without one overlapping move, so the hint is scheduled again and the hand is back
    // within 0.6 s. The second half of the test releases after 100 moves and expects the opposite.
    release({100, 900});
    EXPECT_EQ(state(), GetParam().fallsBackTo);
    EXPECT_TRUE(rc->pending(&TreatmentScene::callhandpointer));
    wait(0.6);
    EXPECT_TRUE(rc->hand->isVisible());
    takeSounds();

    take(GetParam().tray);
    const unsigned first = loop();
    rubAt(finger(), 100);
    release(finger());
    EXPECT_EQ(state(), GetParam().fallsBackTo);
    EXPECT_EQ(rubbed(), 100);
    EXPECT_EQ(left(), 155);
    // The old loop has to stop at the release. The next pick-up starts a new one, and a loop left
    // running under the old id could no longer be reached through the field.
    EXPECT_FALSE(audio_->isEffectActive(first));
    EXPECT_FALSE(rc->pending(&TreatmentScene::callhandpointer));
    EXPECT_FALSE(rc->hand->isVisible());
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    wait(0.6);
    EXPECT_EQ(rubbed(), 100);
    EXPECT_EQ(rc->busy, 0);

    // Taken again: a new loop, and the rub goes on from where it stopped.
    take(GetParam().tray);
    EXPECT_NE(loop(), first);
    // 100 moves from before plus 144 make 244, still one short; the single move after that is the
    // 245th. A count that restarted on pick-up would leave the tool in the held state.
    rubAt(finger(), 144);
    EXPECT_EQ(state(), GetParam().held);
    rubAt(finger(), 1);
    EXPECT_EQ(state(), GetParam().done);
}

// Wherever the finger takes the tool on its tray, its tip is nowhere near
// the target, so the first moves of a pick never rub.
TEST_P(RootCanelRubTest, APickAnywhereOnTheTrayDoesNotRubAtOnce) {
    // The box is read once, while the tray lies at home. Its corners are drawn in by one point so
    // that the touch surely falls inside, and they give the largest offsets between finger and
    // tray.
    const Rect tray = (rc->*GetParam().trayNode)->boundingBox();
    for (Vec2 corner :
         {Vec2{tray.minX() + 1, tray.minY() + 1}, Vec2{tray.maxX() - 1, tray.maxY() - 1},
          Vec2{tray.minX() + 1, tray.maxY() - 1}, Vec2{tray.maxX() - 1, tray.minY() + 1}}) {
        take(corner);
        // Without a tool in the hand a count of 0 would prove nothing, so the test stops here if
        // the pick failed.
        ASSERT_EQ(state(), GetParam().held);
        rubAt(corner, 3);
        EXPECT_EQ(rubbed(), 0) << corner.x << " " << corner.y;
        release(corner);
        // The tool needs this time to fly home and the scene to let go before the next corner can
        // be tried.
        wait(0.6);
    }
}

TEST_P(RootCanelRubTest, ACancelledTouchWhileRubbingStopsTheLoop) {
    take(GetParam().tray);
    rubAt(finger(), 3);
    const unsigned id = loop();
    ASSERT_FALSE(audio_->isEffectPaused(id));
    // The system may take a touch away, for example when a call comes in, and then no release
    // follows. The cancel has to do the same work: stop the loop, drop the state by one step and
    // keep the three moves counted.
    Director::instance().touch(TouchPhase::Cancelled, {100, 900});
    EXPECT_FALSE(audio_->isEffectActive(id));
    EXPECT_EQ(state(), GetParam().fallsBackTo);
    EXPECT_EQ(rubbed(), 3);
}

TEST_P(RootCanelRubTest, LeavingTheSceneWhileRubbingStopsTheLoop) {
    take(GetParam().tray);
    rubAt(finger(), 3);
    // The id is kept in a local because the scene that owns the field is being replaced; after
    // that the test asks just the audio engine.
    const unsigned id = loop();
    ASSERT_TRUE(audio_->isEffectActive(id));
    Director::instance().replaceScene(std::make_unique<Scene>("Elsewhere"));
    // The frames let the director carry out the change of scene, which is when the old scene has
    // to end its loop.
    tick(2);
    EXPECT_FALSE(audio_->isEffectActive(id));
    EXPECT_EQ(audio_->activeEffectCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Tools, RootCanelRubTest, ::testing::ValuesIn(kRootCanelRubs),
                         [](const ::testing::TestParamInfo<Rub>& info) {
                             // The tool's name becomes the end of the test's name, so it must be
                             // unique among the rows and made of letters, digits or underscores.
                             return std::string(info.param.tool);
                         });
