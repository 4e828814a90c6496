// Tongue cleaning: the scene's layout, the tray's turns and the five steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SceneChecks.h"
#include "ToungCleanFixture.h"
#include "core/Input.h"
#include "core/Sprite.h"
#include "scenes/SceneKit.h"
#include "shell/Screens.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::drawnPictures;
using game::testing::expectAt;
using game::testing::kMagnifierTarget;
using game::testing::played;
using game::testing::ToungCleanTest;
using game::testing::tongue_tips::kCreamTip;
using game::testing::tongue_tips::kInjectionTip;
using game::testing::tongue_tips::kKillerTip;
namespace tongue = toung_clean_places;

namespace {
constexpr float kNear = 0.01f;
}  // namespace

TEST_F(ToungCleanTest, LevelFiveOpensThisScene) {
    auto scene = createLevelScene(5);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "toung_clean");
}

TEST_F(ToungCleanTest, ElementsAreDrawnInTheOrderOfTheLayout) {
    const std::vector<std::string> expected = {
        "toung_Background.png",
        "ch_1_brushing_Eye-White-Party.png",
        "ch_1_brushing_Eye-Ball.png",
        "ch_1_brushing_Character.png",
        "ch_1_brushing_Eye-Brow.png",
        "ch_1_brushing_Hair.png",
        "clean_Mouth.png",
        "Penal.png",
        "Toung.png",
        "Smell.png",
        "Spray-penal.png",
        "Cream-Penal.png",
        "Pimple.png",
        "Pimple.png",
        "Pimple.png",
        "white_ring.png",
        "white_ring.png",
        "white_ring.png",
        "Cream-For-Pimple.png",
        "Cream-For-Pimple.png",
        "Cream-For-Pimple.png",
        "Injection-Penal.png",
        "Tonsil.png",
        "white_ring.png",
        "Magnifyer-Penal.png",
        "Germs-1.png",
        "Germs-2.png",
        "Germs-3.png",
        "Spray_Up.png",
        "Spray_Up.png",
        "Cream-Use.png",
        "Injection-Open.png",
        "Injection-CLose.png",
        "Magnifer-Use.png",
        "Germs-1.png",
        "Germs-2.png",
        "Germs-3.png",
        "Germs-Killer_Penal.png",
        "Germs-Killer-Use.png",
    };
    // The whole list is compared, so repeats and hidden sprites count too: the three pimple rings
    // and the tonsil ring are invisible at the start and still give four white_ring.png entries.
    // Moving one sprite in the scene's build order breaks this test.
    EXPECT_EQ(drawnPictures(*tc), expected);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(ToungCleanTest, ElementsStartWhereAndHowTheLayoutSays) {
    expectAt(tc->openMouth, {384, 562});
    EXPECT_EQ(tc->sprayIcon->opacity(), 255);
    // Only the tool whose turn it is stands at 255; the others wait dimmed at 150 and are lit when
    // the step before them ends.
    for (const Sprite* icon : {tc->creamIcon, tc->injectionIcon, tc->magnifierIcon})
        EXPECT_EQ(icon->opacity(), 150);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tc->pimpleRings[i]->isVisible());
        EXPECT_NEAR(tc->pimpleRings[i]->scale(), 0.4f, 1e-6);
        // The ring's action runs while the ring is hidden, so showing it takes only the visible
        // flag. A pimple that has its cream loses both, as the cream test checks.
        EXPECT_GT(tc->pimpleRings[i]->numberOfRunningActions(), 0);
        EXPECT_EQ(tc->pimpleCreams[i]->opacity(), 0);
        expectAt(tc->pimpleCreams[i], tongue::kPimplePlaces[i]);
        // The big germs are out of sight by scale 0 while their opacity is full, so bringing them
        // out is a matter of scale. The small ones are visible from the start and are hidden by
        // the time the big ones have appeared.
        EXPECT_EQ(tc->bigGerms[i]->scale(), 0);
        EXPECT_EQ(tc->bigGerms[i]->opacity(), 255);
        EXPECT_TRUE(tc->smallGerms[i]->isVisible());
    }
    EXPECT_NEAR(tc->tonsilRing->scale(), 0.5f, 1e-6);
    EXPECT_FALSE(tc->tonsilRing->isVisible());
    EXPECT_TRUE(tc->sprayInHand->isVisible());
    EXPECT_FALSE(tc->sprayWorking->isVisible());
    EXPECT_EQ(tc->sprayMist->parent(), tc->sprayWorking);
    expectAt(tc->sprayMist, {24, 180.3f});
    EXPECT_FALSE(tc->sprayMist->isVisible());
    EXPECT_FALSE(tc->creamTube->isVisible());
    EXPECT_FALSE(tc->injectionOpen->isVisible());
    EXPECT_EQ(tc->injectionClosed->opacity(), 0);
    EXPECT_EQ(tc->magnifiedView->scale(), 0);
    expectAt(tc->killerIcon, tongue::kKillerIconAway);
    EXPECT_FALSE(tc->killerInHand->isVisible());
    EXPECT_EQ(tc->killerInHand->anchorPoint(), (Vec2{0.8f, 0.4f}));
    EXPECT_EQ(tc->probe->localZOrder(), 5);
    EXPECT_NEAR(tc->probe->scale(), 0.7f, 1e-6);
    EXPECT_FALSE(tc->probe->isVisible());
    EXPECT_EQ(tc->hand->rotation(), 90);
    EXPECT_EQ(tc->hand->localZOrder(), 50);
    expectAt(tc->levelButton, {1050.4f, 914.9f});
    expectAt(tc->moreButton, {1050.4f, 1914.9f});
    EXPECT_EQ(tc->moreButton->localZOrder(), 10);
    EXPECT_EQ(coinPanal_toung_clean, tc->panel());
}

TEST_F(ToungCleanTest, StatesStartWithOnlyTheSprayOpen) {
    EXPECT_EQ(tc->sprayState, 0);
    // 10 means the step is not open yet and 0 that its tool can be taken. Each finished step sets
    // the next state from 10 to 0: spray to cream, cream to injection, injection to germs.
    EXPECT_EQ(tc->creamState, 10);
    EXPECT_EQ(tc->injectionState, 10);
    EXPECT_EQ(tc->germState, 10);
    EXPECT_EQ(tc->creamCount, 0);
    EXPECT_EQ(tc->killCount, 0);
    EXPECT_EQ(tc->busy, 0);
}

// Named apart from the other scenes' tests: one program holds them all.
namespace {
struct TonguePatient {
    int patient;
    // Where the eye whites belong for this patient; the other face parts share one place among all
    // four.
    Vec2 eyeWhites;
};
}  // namespace

class ToungCleanPatientTest : public ToungCleanTest,
                              public ::testing::WithParamInterface<TonguePatient> {
  protected:
    // Calls GameTest::SetUp and not the one of ToungCleanTest, then starts the scene itself, so
    // that the patient comes from the parameter before tc is read.
    void SetUp() override {
        GameTest::SetUp();
        startScene(GetParam().patient);
    }
};

TEST_P(ToungCleanPatientTest, PatientPicturesAndTheirPlaces) {
    const TonguePatient& p = GetParam();
    const std::string prefix = "ch_" + std::to_string(p.patient) + "_brushing_";
    EXPECT_EQ(tc->face.body->picture(), prefix + "Character.png");
    EXPECT_EQ(tc->face.eyeWhites->picture(), prefix + "Eye-White-Party.png");
    expectAt(tc->face.eyeWhites, p.eyeWhites);
    expectAt(tc->face.eyeballs, {374.4f, 763.2f});
    expectAt(tc->face.body, {386.4f, 707.6f});
    expectAt(tc->face.eyebrows, {362.4f, 852.4f});
    expectAt(tc->face.hair, {373.2f, 829.9f});
    EXPECT_TRUE(missingNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Patients, ToungCleanPatientTest,
                         ::testing::Values(TonguePatient{1, {367.2f, 764.1f}},
                                           TonguePatient{2, {379.2f, 763.5f}},
                                           TonguePatient{3, {379.2f, 767.1f}},
                                           TonguePatient{4, {378.0f, 764.4f}}));

// ---------------------------------------------------------------------------
// The tray: the highlight follows the turn, icon by icon.

TEST_F(ToungCleanTest, TheHighlightFollowsTheTurnFromIconToIcon) {
    struct Turn {
        const char* after;
        std::function<void()> play;
        Vec2 icon;
    };
    // The rows build on each other in one running scene: creamAll needs the spray finished, and
    // the injection needs the cream finished. They can't be reordered or run alone.
    const Turn turns[] = {
        {"start", [] { wait(0.2); }, tongue::kSprayHome},
        {"spray", [this] { sprayAway(); }, tongue::kCreamHome},
        {"cream", [this] { creamAll(); }, tongue::kInjectionHome},
        {"injection",
         [this] {
             placeInjection();
             pushInjection();
         },
         tongue::kMagnifierHome},
    };
    for (const Turn& t : turns) {
        t.play();
        const ParticleSystem* highlight = tc->lastParticle("cleanParticles.plist");
        ASSERT_NE(highlight, nullptr) << t.after;
        EXPECT_EQ(highlight, tc->toolHighlight) << t.after;
        expectAt(highlight, t.icon, t.after);
        EXPECT_EQ(highlight->localZOrder(), 20) << t.after;
        EXPECT_NEAR(highlight->scale(), 0.7f, 1e-6) << t.after;
    }
    EXPECT_TRUE(missingNames().empty());
}

// The spray's hand-over and the highlight fall due in the same frame; the
// hand-over is queued first, so the highlight already finds the cream lit.
TEST_F(ToungCleanTest, RightAfterTheSprayTheHighlightSitsOnTheCreamIcon) {
    press(tongue::kSprayHome);
    spray(245);
    ASSERT_EQ(tc->sprayState, 2);
    const ParticleSystem* first = tc->toolHighlight;
    // Steps one frame at a time until the highlight is replaced, so the checks below see the very
    // frame of the change. The old pointer is compared but not read, and the limit of 120 ticks
    // ends the loop if no new highlight comes.
    int ticks = 0;
    while (tc->toolHighlight == first && ticks++ < 120) tick();
    ASSERT_NE(tc->toolHighlight, first);
    EXPECT_EQ(tc->creamIcon->opacity(), 255);
    EXPECT_EQ(tc->sprayIcon->opacity(), 150);
    expectAt(tc->toolHighlight, tongue::kCreamHome);
}

// ---------------------------------------------------------------------------
// Step 1: the breath spray.

// The fixture's spray tip is this scene's own and not the clinic shower's,
// which has the same name in its fixture.
TEST_F(ToungCleanTest, TheSprayTipOfTheTestsIsWhereTheSceneSprays) {
    press(tongue::kSprayHome);
    // The probe sits at the finger plus the tip offset. Aiming a tip at a target therefore means
    // moving the finger to target minus tip, the same sum as for the killer further down.
    move(tongue::kTongueMiddle - game::testing::tongue_tips::kSprayTip);
    tick();
    expectAt(tc->probe, tongue::kTongueMiddle);
}

TEST_F(ToungCleanTest, The245thMoveOverTheSmellClearsIt) {
    press(tongue::kSprayHome);
    // Taking the spray starts its looping sound paused; it is heard once moves over the smell
    // begin, and the end of the step stops it altogether.
    EXPECT_TRUE(audio_->isEffectPaused(tc->sprayEffectId));
    spray(244);
    // Each move over the smell takes one from its opacity: 255 - 244 = 11. The next move would
    // leave 10, but at that point the smell drops straight to 0 and the step ends.
    EXPECT_EQ(tc->smell->opacity(), 11);
    EXPECT_EQ(tc->sprayState, 1);
    EXPECT_FALSE(audio_->isEffectPaused(tc->sprayEffectId));
    EXPECT_TRUE(tc->sprayMist->isVisible());
    EXPECT_TRUE(tc->sprayWorking->isVisible());
    EXPECT_FALSE(tc->sprayInHand->isVisible());
    spray(1);
    EXPECT_EQ(tc->smell->opacity(), 0);
    EXPECT_EQ(tc->sprayState, 2);
    EXPECT_EQ(tc->creamState, 0);
    EXPECT_FALSE(audio_->isEffectActive(tc->sprayEffectId));
    EXPECT_FALSE(tc->sprayMist->isVisible());
    wait(1.2);
    expectAt(tc->sprayInHand, tongue::kSprayHome);
    EXPECT_FALSE(tc->sprayInHand->isVisible());
    EXPECT_TRUE(tc->sprayIcon->isVisible());
    EXPECT_EQ(tc->busy, 0);
}

// Letting go keeps the smell where it was; the hint starts again only when
// the smell was never touched.
TEST_F(ToungCleanTest, ASprayLetGoKeepsTheSmellAndHintsOnlyWhenNothingWasSprayed) {
    struct Case {
        int moves;
        bool hint;
    };
    // Both cases run in one scene, and the smell carries over. The case with 0 moves must come
    // first: it leaves 255, so that 30 moves then give 255 - 30 = 225.
    for (const Case c : {Case{0, true}, Case{30, false}}) {
        press(tongue::kSprayHome);
        spray(c.moves);
        const uint8_t reached = tc->smell->opacity();
        EXPECT_EQ(reached, 255 - c.moves);
        takeSounds();
        up(100, 900);
        tick();
        EXPECT_TRUE(played(takeSounds(), "return_tool.mp3"));
        EXPECT_FALSE(audio_->isEffectActive(tc->sprayEffectId));
        EXPECT_EQ(tc->sprayState, 0);
        wait(0.6);
        EXPECT_EQ(tc->hand->isVisible(), c.hint) << c.moves;
        EXPECT_EQ(tc->smell->opacity(), reached);
        expectAt(tc->sprayInHand, tongue::kSprayHome);
        EXPECT_TRUE(tc->sprayIcon->isVisible());
        EXPECT_EQ(tc->busy, 0);
    }
}

// ---------------------------------------------------------------------------
// Step 2: the pimple cream.

TEST_F(ToungCleanTest, TakingTheCreamAgainRingsOnlyTheBarePimples) {
    playToCream();
    press(tongue::kCreamHome);
    for (const Sprite* ring : tc->pimpleRings) EXPECT_TRUE(ring->isVisible());
    creamPimple(1);
    EXPECT_EQ(tc->creamCount, 1);
    EXPECT_FALSE(tc->pimpleRings[1]->isVisible());
    // Creaming a pimple stops its ring's action as well as hiding it, and the second take leaves
    // it so while rings 0 and 2 show again.
    EXPECT_EQ(tc->pimpleRings[1]->numberOfRunningActions(), 0);
    up(100, 900);
    tick();
    EXPECT_EQ(tc->creamState, 0);
    wait(0.6);
    expectAt(tc->creamTube, tongue::kCreamHome);
    press(tongue::kCreamHome);
    EXPECT_TRUE(tc->pimpleRings[0]->isVisible());
    EXPECT_FALSE(tc->pimpleRings[1]->isVisible());
    EXPECT_TRUE(tc->pimpleRings[2]->isVisible());
    EXPECT_EQ(tc->pimpleCreams[1]->opacity(), 255);
}

TEST_F(ToungCleanTest, ALiftDuringTheCreamsSecondLeavesTheTubeAndTheNextDragCarriesItOn) {
    playToCream();
    press(tongue::kCreamHome);
    tipTo(tongue::kPimplePlaces[0], kCreamTip);
    // State 2 lasts for the second in which the cream appears. A lift in that time does not send
    // the tube home, so the state then goes back to 1, held, with no finger on the screen.
    ASSERT_EQ(tc->creamState, 2);
    takeSounds();
    up(100, 900);
    tick();
    EXPECT_FALSE(played(takeSounds(), "return_tool.mp3"));
    wait(1.0);
    EXPECT_EQ(tc->creamState, 1);
    expectAt(tc->creamTube, tongue::kCreamSpots[0]);
    EXPECT_TRUE(tc->creamTube->isVisible());
    EXPECT_EQ(tc->pimpleCreams[0]->opacity(), 255);
    // A new touch is not taken (the scene is still busy) but its drag is.
    press({600, 700});
    EXPECT_EQ(tc->creamState, 1);
    tipTo(tongue::kPimplePlaces[2], kCreamTip);
    EXPECT_EQ(tc->creamCount, 2);
    expectAt(tc->creamTube, tongue::kCreamSpots[2]);
    // Just over the cream's second, so that the state is 1 again. Lifted any earlier, the tube
    // would stay on the pimple as before and not fly home.
    wait(1.05);
    up(100, 900);
    tick();
    EXPECT_EQ(tc->creamState, 0);
    EXPECT_TRUE(played(takeSounds(), "return_tool.mp3"));
}

TEST_F(ToungCleanTest, OneMoveCreamsOnePimple) {
    playToCream();
    press(tongue::kCreamHome);
    // The tip between pimples 2 and 3, as close to both as the boxes allow.
    tipTo((tongue::kPimplePlaces[1] + tongue::kPimplePlaces[2]) * 0.5f, kCreamTip);
    // Whether the tip reaches a pimple at all from here is left open; what matters is that one
    // move does not cream two. The number of cream sprites with running actions is then compared
    // with creamCount, so a second cream started without being counted is caught too.
    EXPECT_LE(tc->creamCount, 1);
    EXPECT_EQ(std::count_if(tc->pimpleCreams.begin(), tc->pimpleCreams.end(),
                            [](const Sprite* c) { return c->numberOfRunningActions() > 0; }),
              tc->creamCount);
}

// The last pimple's return to "held" and the step's "done" fall due in the
// same frame; "done" is queued last and wins.
TEST_F(ToungCleanTest, TheCreamStepEndsDoneAndOpensTheInjectionOnce) {
    playToCream();
    press(tongue::kCreamHome);
    for (int i = 0; i < 3; ++i) creamPimple(i);
    EXPECT_EQ(tc->creamState, 3);
    // Three pimples leave the count at 4, one past their number, and killCount ends the same way
    // after the third germ. Don't read either as a plain total once its step is done.
    EXPECT_EQ(tc->creamCount, 4);
    EXPECT_EQ(tc->injectionState, 0);
    // More moves neither cream again nor end the step again.
    takeSounds();
    tipTo(tongue::kPimplePlaces[0], kCreamTip);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(tc->creamState, 3);
    up(100, 900);
    wait(3.8);
    EXPECT_EQ(tc->creamState, 3);
    EXPECT_EQ(tc->injectionIcon->opacity(), 255);
    EXPECT_EQ(tc->creamIcon->opacity(), 150);
    EXPECT_TRUE(tc->creamIcon->isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tc->pimples[i]->opacity(), 0);
        EXPECT_EQ(tc->pimpleCreams[i]->opacity(), 0);
    }
    EXPECT_EQ(tc->hintStart, kit::dp(tongue::kInjectionHint.start));
    EXPECT_EQ(tc->hintEnd, kit::dp(tongue::kInjectionHint.end));
    EXPECT_TRUE(tc->hand->isVisible());
    EXPECT_EQ(tc->busy, 0);
}

// ---------------------------------------------------------------------------
// Step 3: the tonsil injection.

// Only the injection standing on the tonsil can be pushed: a tap there
// before, or on its icon before its turn, changes nothing.
TEST_F(ToungCleanTest, ATapOnTheInjectionBeforeItIsPlacedDoesNothing) {
    playToCream();
    // The first round runs with the injection still closed at 10, once on its icon and once on the
    // tonsil. After creamAll the state is 0, yet the tap on the tonsil still does nothing, since a
    // push needs state 2.
    for (Vec2 at : {tongue::kInjectionHome, tongue::kInjectionOnTonsil}) {
        takeSounds();
        tap(at);
        EXPECT_EQ(tc->injectionState, 10);
        EXPECT_TRUE(takeSounds().empty());
    }
    creamAll();
    ASSERT_EQ(tc->injectionState, 0);
    takeSounds();
    tap(tongue::kInjectionOnTonsil);
    EXPECT_EQ(tc->injectionState, 0);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(tc->tonsil->opacity(), 255);
    EXPECT_EQ(tc->injectionClosed->opacity(), 0);
}

TEST_F(ToungCleanTest, TheInjectionOnTheTonsilWaitsForItsPushThenGoesBackUsed) {
    playToInjection();
    press(tongue::kInjectionHome);
    EXPECT_TRUE(tc->tonsilRing->isVisible());
    takeSounds();
    tipTo(tongue::kTonsilPlace, kInjectionTip);
    // State 2 is standing on the tonsil. The tool has snapped to its spot and no longer follows
    // the finger, so the lift below doesn't send it home.
    EXPECT_EQ(tc->injectionState, 2);
    EXPECT_TRUE(played(takeSounds(), "bubble_pop.mp3"));
    expectAt(tc->injectionOpen, tongue::kInjectionOnTonsil);
    EXPECT_FALSE(tc->tonsilRing->isVisible());
    up(100, 900);
    wait(0.4);
    // The hand slides over the plunger, where a tap pushes it.
    EXPECT_TRUE(tc->hand->isVisible());
    EXPECT_TRUE(tc->injectionOpen->boundingBox().contains(kit::dp(tongue::kInjectionOnTonsil)));
    for (Vec2 hint : {tc->hintStart, tc->hintEnd})
        EXPECT_TRUE(tc->injectionOpen->boundingBox().contains(hint));
    tap(tc->hintEnd);
    // The push sets state 3 and opens the germ step at once. The fading of the tonsil and the
    // closed injection's way home follow within the next 3.3 seconds.
    EXPECT_EQ(tc->injectionState, 3);
    EXPECT_EQ(tc->germState, 0);
    EXPECT_TRUE(played(takeSounds(), "injection_levels.mp3"));
    wait(3.3);
    EXPECT_EQ(tc->tonsil->opacity(), 0);
    expectAt(tc->injectionClosed, tongue::kInjectionHome);
    EXPECT_EQ(tc->injectionClosed->opacity(), 255);
    EXPECT_FALSE(tc->injectionOpen->isVisible());
    EXPECT_EQ(tc->magnifierIcon->opacity(), 255);
    EXPECT_EQ(tc->busy, 0);
}

// ---------------------------------------------------------------------------
// Steps 4 and 5: the magnifier and the germ killer.

TEST_F(ToungCleanTest, TheMagnifierBringsOutTheGermsAndTheKiller) {
    playToMagnifier();
    dragTool(tongue::kMagnifierHome, kMagnifierTarget, {});
    // Placing the magnifier gives state 2; it has turned to 3, killer ready, once the view has
    // grown and the germs have come out.
    EXPECT_EQ(tc->germState, 2);
    EXPECT_FALSE(tc->magnifierIcon->isVisible());
    wait(3.3);
    EXPECT_EQ(tc->germState, 3);
    EXPECT_NEAR(tc->magnifiedView->scale(), 1, 1e-5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tc->smallGerms[i]->isVisible());
        EXPECT_NEAR(tc->bigGerms[i]->scale(), 1, 1e-5);
        // The germs keep moving after they appear, so the kill tests aim at the middle of a germ's
        // path and not at its starting place.
        EXPECT_GT(tc->bigGerms[i]->numberOfRunningActions(), 0) << "germ " << i + 1 << " wanders";
    }
    expectAt(tc->killerIcon, tongue::kKillerIconHome);
    expectAt(tc->killerInHand, tongue::kKillerHome);
    EXPECT_FALSE(tc->killerInHand->isVisible());
    EXPECT_EQ(tc->busy, 0);
}

TEST_F(ToungCleanTest, TheGermStepEndsDoneAndBringsTheNextButton) {
    playToKiller();
    press(tongue::kKillerIconHome);
    const unsigned fire = tc->fireEffectId;
    EXPECT_TRUE(audio_->isEffectActive(fire));
    for (int i = 0; i < 3; ++i) {
        tipTo(game::testing::germPathMiddle(i), kKillerTip);
        EXPECT_EQ(tc->killCount, i == 2 ? 4 : i + 1);
        // A kill holds state 5 for a second. Waiting 1.05 brings it back to 4, so that the next
        // germ can be hit; after the third it ends at 6.
        wait(1.05);
    }
    EXPECT_EQ(tc->germState, 6);
    EXPECT_FALSE(audio_->isEffectActive(fire));
    takeSounds();
    up(100, 900);
    wait(2.1);
    // The lift after the last kill leaves the state at 6. With the step done it no longer counts
    // as letting go of a tool, so cheer.mp3 sounds and return_tool.mp3 doesn't.
    EXPECT_EQ(tc->germState, 6);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_TRUE(played(sounds, "cheer.mp3"));
    EXPECT_FALSE(played(sounds, "return_tool.mp3"));
    EXPECT_EQ(audio_->activeEffectCount(), 0u);
    EXPECT_NEAR(tc->panel()->nextButton()->position().y, 963, kNear);
    EXPECT_FALSE(tc->magnifiedView->isVisible());
    EXPECT_TRUE(tc->magnifierIcon->isVisible());
    EXPECT_EQ(tc->magnifierIcon->opacity(), 150);
    EXPECT_TRUE(missingNames().empty());
}

// A lift while a germ dies: the killer stays over it, its hiss stops, and the
// next drag carries it on; the dead germ never counts again.
TEST_F(ToungCleanTest, ALiftDuringAKillKeepsTheKillerAndSilencesItUntilTheNextDrag) {
    playToKiller();
    press(tongue::kKillerIconHome);
    // The finger's place that puts the tip on the middle of the first germ's path. Lifting there
    // and finding the killer at the same place a second later proves that it did not fly home.
    const Vec2 first = game::testing::germPathMiddle(0) - kKillerTip;
    tipTo(game::testing::germPathMiddle(0), kKillerTip);
    ASSERT_EQ(tc->germState, 5);
    takeSounds();
    up(first);
    tick();
    EXPECT_TRUE(audio_->isEffectPaused(tc->fireEffectId));
    EXPECT_TRUE(tc->killerInHand->isVisible());
    EXPECT_FALSE(played(takeSounds(), "return_tool.mp3"));
    wait(1.0);
    EXPECT_EQ(tc->germState, 4);
    expectAt(tc->killerInHand, first);
    // The next touch is not a new take, but its drag carries the killer.
    press({100, 900});
    tipTo(tongue::kBigGermPlaces[0], kKillerTip);
    EXPECT_FALSE(audio_->isEffectPaused(tc->fireEffectId));
    EXPECT_EQ(tc->killCount, 1);
    // The killed germ stands at 254 instead of the 255 it started with, while killCount stays at 1
    // although the tip is on its place again.
    EXPECT_EQ(tc->bigGerms[0]->opacity(), 254);
    expectAt(tc->killerInHand, tongue::kBigGermPlaces[0] - kKillerTip);
    up(100, 900);
    tick();
    // A lift in state 4, with no kill running, is an ordinary return: the state goes to 3 and the
    // hiss is stopped, not paused.
    EXPECT_EQ(tc->germState, 3);
    EXPECT_FALSE(audio_->isEffectActive(tc->fireEffectId));
    wait(0.6);
    // Taken again: the dead germ's place still counts nothing.
    press(tongue::kKillerIconHome);
    tipTo(game::testing::germPathMiddle(0), kKillerTip);
    EXPECT_EQ(tc->killCount, 1);
    EXPECT_EQ(tc->germState, 4);
}

// ---------------------------------------------------------------------------
// Every tool: at home it meets nothing, let go it flies home.

namespace {
struct Tool {
    const char* name;
    // Brings the scene to this tool's turn; null for the spray, which is open from the start.
    void (ToungCleanTest::*playTo)();
    Vec2 home;
    int toung_clean::*state;
    // The state while the tool is in the hand and after it is let go. The magnifier and the killer
    // share germState, so the magnifier goes from 1 to 0 and the killer from 4 to 3.
    int held, after;
};
}  // namespace

class ToungCleanToolTest : public ToungCleanTest, public ::testing::WithParamInterface<Tool> {};

TEST_P(ToungCleanToolTest, AtHomeItMeetsNothingAndLetGoItFliesHome) {
    const Tool& t = GetParam();
    if (t.playTo) (this->*t.playTo)();
    // Read after playTo, since the steps played on the way have changed them: by the cream's turn
    // the smell is at 0. The checks ask for no change, not for fixed numbers.
    const int smellOpacity = tc->smell->opacity();
    const int creamCount = tc->creamCount;
    const int killCount = tc->killCount;
    press(t.home);
    // Moving without distance gives the held tool a drag at its own home, so a target reaching
    // that far would change one of the values read above.
    move(t.home);
    tick();
    ASSERT_EQ(tc->*t.state, t.held) << t.name;
    EXPECT_EQ(tc->smell->opacity(), smellOpacity) << t.name;
    EXPECT_EQ(tc->creamCount, creamCount) << t.name;
    EXPECT_EQ(tc->killCount, killCount) << t.name;
    takeSounds();
    up(t.home);
    tick();
    EXPECT_EQ(tc->*t.state, t.after) << t.name;
    EXPECT_TRUE(played(takeSounds(), "return_tool.mp3")) << t.name;
    wait(0.6);
    EXPECT_EQ(tc->busy, 0) << t.name;
    EXPECT_EQ(audio_->activeEffectCount(), 0u) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToungCleanToolTest,
    ::testing::Values(Tool{"spray", nullptr, tongue::kSprayHome, &toung_clean::sprayState, 1, 0},
                      Tool{"cream", &ToungCleanTest::playToCream, tongue::kCreamHome,
                           &toung_clean::creamState, 1, 0},
                      Tool{"injection", &ToungCleanTest::playToInjection, tongue::kInjectionHome,
                           &toung_clean::injectionState, 1, 0},
                      Tool{"magnifier", &ToungCleanTest::playToMagnifier, tongue::kMagnifierHome,
                           &toung_clean::germState, 1, 0},
                      Tool{"killer", &ToungCleanTest::playToKiller, tongue::kKillerIconHome,
                           &toung_clean::germState, 4, 3}),
    [](const ::testing::TestParamInfo<Tool>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A scene left with a looping tool sound playing takes it along.

TEST_F(ToungCleanTest, LeavingTheSceneWithALoopingToolStopsItsSound) {
    struct Loop {
        const char* tool;
        // Brings the sound up in the current scene and returns its id. The lambdas read tc when
        // called, so they work on the scene that the loop has just made.
        std::function<unsigned()> start;
    };
    const Loop loops[] = {
        {"spray",
         [this] {
             press(tongue::kSprayHome);
             spray(3);
             return tc->sprayEffectId;
         }},
        {"killer mid-kill",
         [this] {
             playToKiller();
             press(tongue::kKillerIconHome);
             tipTo(game::testing::germPathMiddle(0), kKillerTip);
             return tc->fireEffectId;
         }},
    };
    for (const Loop& l : loops) {
        auto fresh = toung_clean::createScene();
        // tc is taken before the scene is moved to the director, as fresh is empty afterwards. The
        // cast relies on the layer being the scene's first child.
        tc = static_cast<toung_clean*>(fresh->children().front());
        Director::instance().replaceScene(std::move(fresh));
        tick();
        // The id is copied because tc belongs to the scene that is about to be replaced and must
        // not be used after that.
        const unsigned id = l.start();
        ASSERT_TRUE(audio_->isEffectActive(id)) << l.tool;
        Director::instance().replaceScene(std::make_unique<Scene>("Elsewhere"));
        tick(2);
        EXPECT_FALSE(audio_->isEffectActive(id)) << l.tool;
    }
}

// The hint hand points right: a tap where its fingertip is takes the tool it
// starts from.
TEST_F(ToungCleanTest, EachHintStartsWithItsFingertipOnTheToolsIcon) {
    // Offset from the hand's position to its fingertip, 40 to the right. It is added after kit::dp
    // has converted the hint's start, so it is in the converted units.
    constexpr Vec2 kFingertip{40, 0};
    struct Start {
        const char* tool;
        const Sprite* icon;
        Vec2 hintStart;
    };
    const Start starts[] = {
        {"spray", tc->sprayIcon, tongue::kSprayHint.start},
        {"injection", tc->injectionIcon, tongue::kInjectionHint.start},
        {"magnifier", tc->magnifierIcon, tongue::kMagnifierHint.start},
    };
    for (const Start& s : starts)
        EXPECT_TRUE(s.icon->boundingBox().contains(kit::dp(s.hintStart) + kFingertip)) << s.tool;
}
