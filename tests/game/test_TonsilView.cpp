// Tonsils: the scene's layout, its own hand hint, the eyes, and the eight
// steps with the state they end in and the busy flag's times.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SceneChecks.h"
#include "TonsilViewFixture.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/Screens.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::drawnPictures;
using game::testing::expectAt;
using game::testing::numbered;
using game::testing::TonsilViewTest;
namespace places = TonsilView_places;
using game::testing::tonsil_tips::kCream;
using game::testing::tonsil_tips::kCreamPlaces;
using game::testing::tonsil_tips::kLaser;
using game::testing::tonsil_tips::kPlier;
using game::testing::tonsil_tips::kScraper;
using game::testing::tonsil_tips::kTonsilPlaces;

namespace {

// Tolerance for coordinates that come out of float arithmetic, such as a hint end worked out from
// a germ's place.
constexpr float kNear = 0.01f;

}  // namespace

TEST_F(TonsilViewTest, LevelSixOpensThisScene) {
    auto scene = createLevelScene(6);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "TonsilView");
}

TEST_F(TonsilViewTest, ElementsAreDrawnInTheOrderOfTheTables) {
    for (int patient = 1; patient <= 4; ++patient) {
        startScene(patient);
        const std::string p = std::to_string(patient);
        // The list is compared whole, so a picture that is missing, doubled or out of order fails.
        // Eyes, face, brows, hair and upper mouth carry the patient's number; the rest is shared
        // by the four patients.
        std::vector<std::string> drawn = {"tonsils_view_bg.png",
                                          "mouth_char_eye_white_" + p + ".png",
                                          "mouth_char_eye_ball_left_" + p + ".png",
                                          "mouth_char_eye_ball_right_" + p + ".png",
                                          "mouth_char_" + p + ".png",
                                          "mouth_char_eye_brow_left_" + p + ".png",
                                          "mouth_char_eye_brow_right_" + p + ".png",
                                          "mouth_char_hair_" + p + ".png",
                                          "tonsil_table.png",
                                          "mouth-back.png",
                                          "char_" + p + "_up_mouth.png",
                                          "toungh.png",
                                          "tonsil_left.png",
                                          "tonsil_right.png",
                                          "Toungh-dirt.png"};
        for (const auto& g : numbered("germ_", ".png", 5)) drawn.push_back(g);
        for (const char* name :
             {"teeth.png", "tonsil_Plate.png", "Toungh-dirt-cleaner-thumb.png",
              "magnifier-thumb.png", "cotton_thumb.png", "plier_thumb.png", "Laser_thumb.png",
              "cream_thumb.png", "medicine_thumb.png", "Toungh-dirt-cleaner-use.png",
              "magnifier_Use.png", "cotton_use.png", "Plier_open.png", "plier_close1.png",
              "laser_use.png", "cream_use.png", "medicine_use-.png", "CloseNormal.png"})
            drawn.push_back(name);
        EXPECT_EQ(drawnPictures(*layer), drawn) << "patient " << p;

        // The close-up is a layer of its own and is listed apart. Its teeth come after the tonsils
        // and the germs and so cover them, which is why a pulled tonsil needs a raised drawing
        // order later on.
        std::vector<std::string> zoom = {
            "mouth_zoom_mouth_back.png",   "mouth_zoom_char_" + p + "_mouth_up.png",
            "mouth_zoom_toungh.png",       "Tonsils-bump-red-left.png",
            "Tonsils-bump-red-right.png",  "plier_close2.png",
            "mouth_zoom_tonsil_left1.png", "mouth_zoom_tonsil_right1.png"};
        for (const auto& g : numbered("mouth_zoom_germ_", ".png", 5)) zoom.push_back(g);
        zoom.push_back("mouth_zoom_teeth.png");
        for (const auto& c : numbered("cream_use_on_bump_", ".png", 2)) zoom.push_back(c);
        EXPECT_EQ(drawnPictures(*layer->zoomLayer), zoom) << "patient " << p;
        // The beam hangs on the laser, so it moves with the tool and does not appear in the
        // scene's own list.
        EXPECT_EQ(layer->laserBeam->parent(), layer->laser);
        // The global has to follow each new scene, or it would still point to the panel of the
        // patient before.
        EXPECT_EQ(coinPanal_TonsilView, layer->panel());
    }
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(TonsilViewTest, TheHairSitsWhereEachPatientWearsIt) {
    struct Case {
        int patient;
        Vec2 at;
        float scale;
    };
    // Patients 1 and 2 share one place. Patient 3 is the only one whose hair is scaled, and it
    // sits lowest.
    for (const Case& c : {Case{1, {373.2f, 891.5f}, 1}, Case{2, {373.2f, 891.5f}, 1},
                          Case{3, {372.0f, 629.2f}, 0.9f}, Case{4, {376.8f, 995.2f}, 1}}) {
        startScene(c.patient);
        expectAt(layer->hair, c.at);
        EXPECT_NEAR(layer->hair->scale(), c.scale, 1e-6) << c.patient;
    }
}

TEST_F(TonsilViewTest, ElementsStartWhereAndHowTheTablesSay) {
    EXPECT_EQ(layer->tonsilState, 0);
    // A scale of zero is what keeps the close-up out of sight until the magnifier opens it.
    EXPECT_EQ(layer->zoomLayer->scale(), 0);
    EXPECT_EQ(layer->tongueDirt->opacity(), 255);
    for (Sprite* small : layer->smallGerms) EXPECT_NEAR(small->scale(), 0.7f, 1e-6);
    for (Sprite* cream : layer->bumpCreams) EXPECT_EQ(cream->opacity(), 0);
    expectAt(layer->scraperThumb, places::kSlot);
    // Only the scraper's thumb starts in the slot. The others wait 500 lower, at a y of about -400
    // and so below the screen, until their step brings them up.
    expectAt(layer->magnifierThumb, {376.8f, 91.9f - 500});
    for (Sprite* thumb : {layer->cottonThumb, layer->plierThumb, layer->laserThumb,
                          layer->creamThumb, layer->medicineThumb})
        expectAt(thumb, {376.8f, 96.5f - 500});
    for (Sprite* tool :
         {layer->scraper, layer->magnifier, layer->cotton, layer->plier, layer->laser, layer->cream,
          layer->medicine, layer->plierFrontJaw, layer->plierBackJaw, layer->laserBeam})
        EXPECT_FALSE(tool->isVisible()) << tool->picture();
    // The jaws are hidden and also parked 20000 to the right, so both their place and their
    // visibility have to change before they can be seen.
    expectAt(layer->plierFrontJaw, {376.8f + 20000, 96.5f});
    expectAt(layer->plierBackJaw, {376.8f + 20000, 96.5f});
    EXPECT_EQ(layer->scraper->anchorPoint(), (Vec2{0.3f, 0.8f}));
    EXPECT_EQ(layer->laser->anchorPoint(), (Vec2{0.5f, 0.8f}));
    expectAt(layer->laserBeam, {115.2f, 979.8f});
    expectAt(layer->laser, places::kLaserHome);
    EXPECT_FALSE(layer->starBurst->isVisible());
    EXPECT_EQ(layer->starBurst->localZOrder(), 10);
    EXPECT_NEAR(layer->probe->scale(), 0.8f, 1e-6);
    EXPECT_EQ(layer->hand->rotation(), 90);
    EXPECT_EQ(layer->hand->localZOrder(), 50);
    // Both buttons start 1000 to the right of their column, and the second also 1000 higher.
    expectAt(layer->levelButton, {50.4f + 1000, 914.9f});
    expectAt(layer->moreButton, {50.4f + 1000, 914.9f + 1000});
}

// The hand sets off at once and rests last: 1 s moving, 0.5 s at the end,
// back to the start, 0.5 s hidden, 0.5 s shown at the start.
TEST_F(TonsilViewTest, TheHandSetsOffAtOnceAndRestsAtTheEndOfItsRound) {
    const Vec2 start = places::kScraperHint.start;
    const Vec2 end = places::kScraperHint.end;
    // Checks fall at 0.1 and 0.6 s on the way, 1.15 s at the end, 1.75 s hidden, 2.25 s shown at
    // the start and 2.75 s on the way again. Each lies well inside its phase, so a frame more or
    // less does not matter.
    wait(0.1);
    EXPECT_TRUE(layer->hand->isVisible());
    wait(0.5);
    EXPECT_GT(layer->hand->position().y, start.y + 100);  // half way already
    wait(0.55);
    expectAt(layer->hand, end);
    wait(0.6);
    EXPECT_FALSE(layer->hand->isVisible());
    expectAt(layer->hand, start);
    wait(0.5);
    EXPECT_TRUE(layer->hand->isVisible());
    expectAt(layer->hand, start);
    wait(0.5);  // the round ends resting at the start, then moves again
    EXPECT_GT(layer->hand->position().y, start.y);
}

TEST_F(TonsilViewTest, TheEyesFollowOnlyAHeldToolAndGoHomeOnEveryTouchEnd) {
    const Vec2 leftHome = layer->leftEyeHome;
    // The first drag takes no tool, so the eyes must not react to it although the finger crosses
    // the whole face.
    down(100, 900);
    move(700, 900);
    tick();
    expectAt(layer->leftEyeball, leftHome);  // nothing held yet
    up(700, 900);
    tick();
    takeThumb();
    move(700, 900);
    tick();
    // An eyeball shifts by 2% of the way from its home to the finger: a finger 300 units off moves
    // it by 6.
    expectAt(layer->leftEyeball, leftHome + (Vec2{700, 900} - leftHome) * 0.02f);
    expectAt(layer->rightEyeball,
             layer->rightEyeHome + (Vec2{700, 900} - layer->rightEyeHome) * 0.02f);
    up(700, 900);
    wait(0.55);
    expectAt(layer->leftEyeball, leftHome);
    expectAt(layer->rightEyeball, layer->rightEyeHome);
}

TEST_F(TonsilViewTest, TheScraperClearsTheDirtIn245RubsAndKeepsProgressWhenLetGo) {
    takeThumb();
    EXPECT_EQ(layer->tonsilState, 1);
    EXPECT_EQ(layer->busy, 1);
    EXPECT_FALSE(layer->hand->isVisible());
    // Each rub takes one step of opacity, so 100 rubs bring the dirt from 255 to 155.
    rub({392.4f, 358.8f}, kScraper, 100);
    EXPECT_EQ(layer->tongueDirt->opacity(), 155);
    // Letting go early returns to state 0, but the opacity stays as it is, and that is where the
    // progress is kept.
    up({492, 199});
    EXPECT_EQ(layer->tonsilState, 0);
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    wait(0.55);
    EXPECT_TRUE(layer->scraperThumb->isVisible());
    EXPECT_TRUE(layer->hand->isVisible());  // the hint is back after 0.5 s
    // The scene is free only after the thumb has returned, somewhere between 0.55 and 0.65 s.
    wait(0.1);
    EXPECT_EQ(layer->busy, 0);

    takeThumb();
    // 155 less 144 leaves 11, which is not yet enough. One more rub leaves 10 and ends the step,
    // 245 rubs in all.
    rub({392.4f, 358.8f}, kScraper, 144);
    EXPECT_EQ(layer->tonsilState, 1);
    rub({392.4f, 358.8f}, kScraper, 1);
    EXPECT_EQ(layer->tongueDirt->opacity(), 10);
    EXPECT_EQ(layer->tonsilState, 2);
    up({492, 199});
    EXPECT_EQ(layer->tonsilState, 2);  // the finished tool is not let go again
    // The busy flag spans the arrival of the next thumb and falls between 3.5 and 3.7 s after the
    // last rub, when the magnifier stands in the slot.
    wait(3.5);
    EXPECT_EQ(layer->busy, 1);
    wait(0.2);
    EXPECT_EQ(layer->busy, 0);
    expectAt(layer->magnifierThumb, places::kSlot);
}

TEST_F(TonsilViewTest, TheMagnifierOpensTheCloseUpWhateverIsLeftOfTheDirt) {
    scrapeTongue();
    // Scraping normally leaves an opacity of 10. Taking it to zero by hand shows that the
    // magnifier does not need any dirt to still be visible.
    layer->tongueDirt->setOpacity(0);
    takeThumb();
    tipTo({392.4f, 358.8f}, game::testing::tonsil_tips::kMagnifier);
    EXPECT_EQ(layer->tonsilState, 4);
    EXPECT_EQ(count(takeSounds(), "popup_open.mp3"), 1);
    wait(0.6);
    EXPECT_NEAR(layer->zoomLayer->scale(), 1, 1e-4);
    wait(1.5);
    EXPECT_TRUE(layer->hand->isVisible());  // taps on the close-up
    // An untouched germ keeps moving; its running actions are what a tap later stops.
    EXPECT_GT(layer->bigGerms[0]->numberOfRunningActions(), 0);
}

TEST_F(TonsilViewTest, ATappedGermTurnsToDirtAndATappedOneIsIgnored) {
    scrapeTongue();
    openCloseUp();
    tap(places::kBigGermPlaces[1]);
    EXPECT_EQ(layer->germTapCount, 1);
    EXPECT_EQ(layer->bigGerms[1]->picture(), "mouth_zoom_germ_2_dirt.png");
    // One step below full opacity looks the same to the eye but sets a tapped germ apart from an
    // untouched one.
    EXPECT_EQ(layer->bigGerms[1]->opacity(), 254);
    EXPECT_EQ(layer->bigGerms[1]->numberOfRunningActions(), 0);
    wait(1.0);
    EXPECT_EQ(layer->busy, 0);
    // The ignored tap must also leave the busy flag alone, or the scene would lock for nothing.
    tap(places::kBigGermPlaces[1]);
    EXPECT_EQ(layer->germTapCount, 1);
    EXPECT_EQ(layer->busy, 0);
}

// Two germs under one finger go in one tap; the cotton step opens once and
// the busy flag waits for it, not for the next germ.
TEST_F(TonsilViewTest, GermsFourAndFiveTakenByOneTapOpenTheCottonStepOnce) {
    scrapeTongue();
    openCloseUp();
    for (int i = 0; i < 3; ++i) tapGerm(i);
    // Puts the fifth germ on top of the fourth, so that one touch hits both.
    layer->bigGerms[4]->setPosition(places::kBigGermPlaces[3]);
    takeSounds();
    tap(places::kBigGermPlaces[3]);
    // The count ends at 6 for five germs, one past their number. The wipe count in the cotton step
    // does the same.
    EXPECT_EQ(layer->germTapCount, 6);
    EXPECT_EQ(layer->tonsilState, 5);
    EXPECT_EQ(layer->bigGerms[3]->opacity(), 254);
    EXPECT_EQ(layer->bigGerms[4]->opacity(), 254);
    // The small germs in the mouth behind the close-up go as well, so they are not there when it
    // closes.
    for (Sprite* small : layer->smallGerms) EXPECT_FALSE(small->isVisible());
    // A single tapped germ frees the scene within a second. Still being busy at 1.95 s shows that
    // the longer wait for the cotton thumb holds.
    wait(1.95);
    EXPECT_EQ(layer->busy, 1);
    wait(0.2);
    EXPECT_EQ(layer->busy, 0);
    expectAt(layer->cottonThumb, places::kSlot);
    const auto sounds = takeSounds();
    // One sound for two germs proves that the thumb was sent up once.
    EXPECT_EQ(count(sounds, "panel_come.mp3"), 1);
    EXPECT_EQ(layer->tonsilState, 5);
}

TEST_F(TonsilViewTest, LettingGoOfTheCottonPointsTheHintAtTheFirstGermStillDirty) {
    playToCotton();
    takeThumb();
    wipeGerm(0);
    // Forty rubs do not finish the second germ. With an empty tip offset the finger itself does
    // the wiping.
    rub(places::kBigGermPlaces[1], {}, 40);
    EXPECT_EQ(layer->germWipeCount, 1);
    EXPECT_EQ(layer->bigGerms[0]->opacity(), 0);
    up({300, 300});
    EXPECT_EQ(layer->tonsilState, 5);
    // The hint aims 30 left of the germ's centre because the hand points right and its fingertip
    // lies ahead of its position.
    EXPECT_NEAR(layer->hintEnd.x, places::kBigGermPlaces[1].x - 30, kNear);
    EXPECT_NEAR(layer->hintEnd.y, places::kBigGermPlaces[1].y, kNear);
    wait(0.7);
    takeThumb();
    rub(places::kBigGermPlaces[1], {}, 42);  // the kept progress ends it
    EXPECT_EQ(layer->germWipeCount, 2);
    up({300, 300});
    wait(0.7);
    takeThumb();
    for (int i = 2; i < 5; ++i) wipeGerm(i);
    EXPECT_EQ(layer->germWipeCount, 6);
    EXPECT_EQ(layer->tonsilState, 7);
}

// The tonsil is carried out over the close-up's teeth between the jaws.
TEST_F(TonsilViewTest, APulledTonsilLiesBetweenTheJawsOverTheTeeth) {
    playToPlier();
    useTool(kTonsilPlaces[0], kPlier);
    EXPECT_EQ(layer->tonsilState, 9);
    // An opacity of 253 looks full but marks the tonsil as taken.
    EXPECT_EQ(layer->bigTonsils[0]->opacity(), 253);
    expectAt(layer->plierFrontJaw, {258.0f, 411.9f});
    wait(0.35);
    EXPECT_TRUE(layer->plierFrontJaw->isVisible());
    EXPECT_FALSE(layer->plier->isVisible());
    // The three comparisons fix one chain: teeth, back jaw, tonsil, front jaw. Without the raised
    // order the teeth, drawn later in the close-up, would cover the tonsil.
    EXPECT_LT(layer->plierBackJaw->effectiveGlobalZOrder(),
              layer->bigTonsils[0]->effectiveGlobalZOrder());
    EXPECT_LT(layer->bigTonsils[0]->effectiveGlobalZOrder(),
              layer->plierFrontJaw->effectiveGlobalZOrder());
    EXPECT_GT(layer->plierBackJaw->effectiveGlobalZOrder(),
              layer->zoomTeeth->effectiveGlobalZOrder());
    // By now 2.15 s have passed; the tonsil has reached the plate's place and is hidden there.
    wait(1.8);
    expectAt(layer->bigTonsils[0], places::kPlateHome);
    EXPECT_FALSE(layer->bigTonsils[0]->isVisible());
}

// A hit moves to the playing state; the completion's own call-back, queued
// after the target's return to the available state, wins, and the busy flag
// waits for the next thumb instead of the target's shorter time.
TEST_F(TonsilViewTest, EachTwoTargetStepEndsInTheNextAvailableStateAtItsTimes) {
    // Times count from the hit on a target. nextAt is when the second hit brings the next state,
    // targetBusyEnd when a first hit frees the scene again, and busyEnd when the next thumb is
    // ready after the second.
    struct Case {
        const char* step;
        std::function<void(TonsilViewTest&)> playTo;
        std::function<void()> firstTarget, secondTarget;
        int playing, nextState;
        double nextAt, targetBusyEnd, busyEnd;
    };
    const Case cases[] = {
        {"plier", &TonsilViewTest::playToPlier, [] { useTool(kTonsilPlaces[0], kPlier); },
         [] { useTool(kTonsilPlaces[1], kPlier); }, 9, 10, 2.1, 2.2, 4.6},
        {"laser", &TonsilViewTest::playToLaser, [] { useTool(places::kBumpPlaces[0], kLaser); },
         [] { useTool(places::kBumpPlaces[1], kLaser); }, 12, 13, 3.5, 4.1, 6.1},
        {"cream", &TonsilViewTest::playToCream, [] { useTool(kCreamPlaces[0], kCream); },
         [] { useTool(kCreamPlaces[1], kCream); }, 15, 16, 4.0, 4.1, 7.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        startScene(1);
        c.playTo(*this);
        c.firstTarget();
        EXPECT_EQ(layer->tonsilState, c.playing);
        wait(c.targetBusyEnd + 0.1);
        // After a first target the step is open again: the plier goes from 9 back to 7, which is
        // 10 - 3.
        EXPECT_EQ(layer->tonsilState, c.nextState - 3);
        EXPECT_EQ(layer->busy, 0);
        c.secondTarget();  // a tick after the hit
        EXPECT_EQ(layer->tonsilState, c.playing);
        // For the plier the checks fall at 2.0 s, still state 9, and 2.1 s, state 10. At 2.25 s,
        // past the single target's 2.2, the scene is still busy, as it is at 4.5 s; at 4.6 s it is
        // free.
        wait(c.nextAt - 0.1);
        EXPECT_EQ(layer->tonsilState, c.playing);
        wait(0.1);
        EXPECT_EQ(layer->tonsilState, c.nextState);
        wait(c.targetBusyEnd - c.nextAt + 0.05);
        EXPECT_EQ(layer->busy, 1);
        wait(c.busyEnd - c.targetBusyEnd - 0.15);
        EXPECT_EQ(layer->busy, 1);
        wait(0.1);
        EXPECT_EQ(layer->busy, 0);
        EXPECT_EQ(layer->tonsilState, c.nextState);
    }
}

// A pulled tonsil (253), a burned bump (253) and a creamed bump (cream above
// 0) take no second go: the tool stays in hand and nothing counts.
TEST_F(TonsilViewTest, ADoneTargetIsIgnoredWhenTheToolComesBack) {
    struct Case {
        const char* step;
        std::function<void(TonsilViewTest&)> playTo;
        std::function<void()> doFirst;
        Vec2 target, tip;
        // The state while the tool is in hand. A target that accepted the tool would move it on by
        // one, from 8 to 9 for the plier.
        int held;
        std::function<int(const TonsilView&)> progress;
    };
    const Case cases[] = {
        {"plier", &TonsilViewTest::playToPlier, [this] { pullTonsil(0); }, kTonsilPlaces[0], kPlier,
         8, [](const TonsilView& t) { return t.pullCount; }},
        {"laser", &TonsilViewTest::playToLaser, [this] { burnBump(0); }, places::kBumpPlaces[0],
         kLaser, 11, [](const TonsilView& t) { return t.laserCount; }},
        {"cream", &TonsilViewTest::playToCream, [this] { creamBump(0); }, kCreamPlaces[0], kCream,
         14, [](const TonsilView& t) { return t.bumpCreamCount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        startScene(1);
        c.playTo(*this);
        c.doFirst();
        // Makes sure that the first target really counted; otherwise an unchanged count further
        // down would prove nothing.
        ASSERT_EQ(c.progress(*layer), 1);
        takeThumb();
        tipTo(c.target, c.tip);
        EXPECT_EQ(layer->tonsilState, c.held);
        EXPECT_EQ(c.progress(*layer), 1);
        // The hint stays away once part of the step is done.
        up(c.target - c.tip);
        wait(0.6);
        EXPECT_FALSE(layer->hand->isVisible());
    }
}

TEST_F(TonsilViewTest, TheLaserBeamLandsOnTheBumpAndBurnsItAfterThreeSeconds) {
    playToLaser();
    useTool(places::kBumpPlaces[0], kLaser);
    EXPECT_TRUE(layer->laserBeam->isVisible());
    // The box is in the laser's own coordinates. Both ends go through world space and lose the
    // layer's origin, so that they can be compared with the bump.
    const Rect beam = layer->laserBeam->boundingBox();
    const Vec2 beamBottom = layer->laser->convertToWorldSpace({beam.midX(), beam.minY()}) -
                            layer->convertToWorldSpace({});
    const Vec2 beamTop = layer->laser->convertToWorldSpace({beam.midX(), beam.maxY()}) -
                         layer->convertToWorldSpace({});
    const Rect bump = layer->redBumps[0]->boundingBox();
    // Only the x of the beam is tested here, at the bump's middle height. The next two checks add
    // that the beam begins below the bump and reaches above its middle.
    EXPECT_TRUE(bump.contains({beamTop.x, bump.midY()}));
    EXPECT_LT(beamBottom.y, bump.minY());
    EXPECT_GT(beamTop.y, bump.midY());
    wait(3.05);
    EXPECT_EQ(layer->redBumps[0]->picture(), "Tonsils-bump-burn-red-left.png");
    EXPECT_FALSE(layer->laserBeam->isVisible());
    EXPECT_NE(layer->lastParticle("laser_surgery.plist"), nullptr);
}

TEST_F(TonsilViewTest, TheMedicineOnTheTongueEndsTheLevelAndTheSceneStaysBusy) {
    playToMedicine();
    takeThumb();
    EXPECT_EQ(layer->tonsilState, 17);
    // A move of 20 above the slot stays far from the tongue, so merely lifting the medicine must
    // not end the level.
    move(places::kSlot + Vec2{0, 20});
    tick();
    EXPECT_EQ(layer->tonsilState, 17);  // not from the slot
    // The empty offset puts the finger itself on the tongue.
    tipTo({384, 450}, {});
    EXPECT_EQ(layer->tonsilState, 18);
    up({384, 450});
    wait(2.1);
    EXPECT_EQ(layer->zoomLayer->scale(), 0);
    EXPECT_EQ(count(takeSounds(), "cheer.mp3"), 1);
    expectAt(layer->panel()->nextButton(), {360, 963});
    // Other steps free the scene after a few seconds; this one never does, so the tap on the slot
    // below finds nothing to take.
    wait(10);
    EXPECT_EQ(layer->busy, 1);
    tap(places::kSlot);
    EXPECT_EQ(layer->tonsilState, 18);
}

// The hint hand points right: a child who touches where its fingertip is,
// at the start of each hint, takes the tool; at its end, finds the target.
TEST_F(TonsilViewTest, EachHintsFingertipLiesOnItsThumbAndOnItsTarget) {
    // The fingertip lies 40 to the right of the hand's own position, so a hint that puts the
    // hand's centre on a target would point past it.
    constexpr Vec2 kFingertip{40, 0};
    const Sprite* thumb = layer->scraperThumb;  // every thumb stands on the slot
    // This local type hides the scene's Hint of the same name, which is why the member has to be
    // written with a leading scope.
    struct Hint {
        const char* step;
        ::Hint hint;
        const Node* target;
    };
    // The cotton's hint has no fixed pair of its own, because its end follows the first dirty
    // germ. It is put together here with an end on the fourth one.
    const Hint hints[] = {
        {"scraper", places::kScraperHint, layer->tongueDirt},
        {"magnifier", places::kMagnifierHint, layer->tongueDirt},
        {"cotton", {places::kCottonHintStart, {140.4f, 320.0f}}, layer->bigGerms[3]},
        {"plier", places::kPlierHint, layer->bigTonsils[0]},
        {"laser", places::kLaserHint, layer->redBumps[0]},
        {"cream", places::kCreamHint, layer->bumpCreams[0]},
        {"medicine", places::kMedicineHint, layer->zoomTongue},
    };
    for (const Hint& h : hints) {
        // The fingertip is added after dp(), so the 40 is not converted along with the hint's
        // coordinates.
        EXPECT_TRUE(thumb->boundingBox().contains(kit::dp(h.hint.start) + kFingertip)) << h.step;
        EXPECT_TRUE(h.target->boundingBox().contains(kit::dp(h.hint.end) + kFingertip)) << h.step;
    }
}

// A scene left while the laser burns takes its looping sound with it, and
// stops no sound it has already stopped.
TEST_F(TonsilViewTest, LeavingTheSceneStopsTheLoopStillPlayingAndNoOther) {
    playToLaser();
    takeThumb();
    // Taking the thumb already starts the loop. An id of zero would mean no sound, and the
    // comparison at the end would then have nothing to tell apart.
    const unsigned laserLoop = layer->laserEffectId;
    ASSERT_NE(laserLoop, 0u);
    tipTo(places::kBumpPlaces[0], kLaser);
    // Drops everything played or stopped so far, so that the list below holds just what leaving
    // the scene causes.
    audio_->takeCalls();
    Director::instance().replaceScene(TonsilView::createScene());
    tick();
    std::vector<unsigned> stopped;
    for (const auto& c : audio_->takeCalls())
        if (c.kind == AudioCall::Kind::EffectStop) stopped.push_back(c.id);
    // Exactly one stop is allowed. A second entry would mean that the old scene also stopped an id
    // it no longer has playing.
    EXPECT_EQ(stopped, std::vector<unsigned>{laserLoop});
}
