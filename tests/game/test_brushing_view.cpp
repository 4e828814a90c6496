// Brushing: the four tools one after the other, what each leaves behind when
// let go, the gargling finale and the panel's Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "SceneChecks.h"

using namespace eng;
using namespace game::testing;
namespace places = brushing_view_places;

namespace {

class BrushingViewTest : public Level4Test {
  protected:
    void SetUp() override {
        Level4Test::SetUp();
        bv = startBrushing();
        takeSounds();
    }
    void playToMouthwash() {
        // The order is fixed: each tool stays closed until the one before it has finished its
        // work.
        removeObjects();
        brushStain();
        scrapeTongue();
    }
    brushing_view* bv = nullptr;
};

}  // namespace

TEST_F(BrushingViewTest, EachPatientHasTheirOwnEyes) {
    const struct {
        int patient;
        Vec2 eyeWhites;
        const char* body;
    } cases[] = {{1, {367.2f, 604.1f}, "ch_1_brushing_Character.png"},
                 {2, {368.4f, 604.8f}, "ch_2_brushing_Character.png"},
                 {3, {373.2f, 608.5f}, "ch_3_brushing_Character.png"},
                 {4, {369.6f, 603.9f}, "ch_4_brushing_Character.png"},
                 {7, {367.2f, 604.1f}, "ch_1_brushing_Character.png"}};
    for (const auto& c : cases) {
        charactermanage = c.patient;
        // The patient number must be set before this call, as the scene chooses its pictures when
        // it is created. From here on bv belongs to a scene that has been replaced, so the checks
        // use the fresh layer found after the tick.
        Director::instance().replaceScene(brushing_view::createScene());
        tick();
        auto* fresh = runningLayer<brushing_view>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(isAt(fresh->face.eyeWhites, c.eyeWhites)) << c.patient;
        EXPECT_EQ(fresh->face.body->picture(), c.body);
    }
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(BrushingViewTest, OnlyTheRemoverCanBeTakenAtTheStart) {
    for (Vec2 icon : {kBrushIcon, kCleanerIcon, kMouthwashIcon}) {
        tap(icon);
        EXPECT_TRUE(takeSounds().empty());
    }
    EXPECT_EQ(bv->brushingState, 10);
    EXPECT_EQ(bv->cleanerState, 10);
    EXPECT_EQ(bv->washState, 10);
    // The bottle is already on show although its step is closed with state 10, so its visibility
    // says nothing about whether it can be taken.
    EXPECT_TRUE(bv->mouthwashBottle->isVisible());
    tap(kRemoverIcon);
    EXPECT_EQ(bv->removerState, 0);  // let go at once: it flew home
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
}

TEST_F(BrushingViewTest, OneMoveOverTwoObjectsTakesBothOut) {
    const Vec2 between = (places::kObjectPlaces[0] + places::kObjectPlaces[1]) * 0.5f;
    takeTo(kRemoverIcon, between, kRemoverTip);
    // An opacity of 253 marks an object as taken, and 255 one still stuck. The mark is set on the
    // move itself, while the count of removed objects is checked only once the three seconds of
    // work are over.
    EXPECT_EQ(bv->stuckObjects[0]->opacity(), 253);
    EXPECT_EQ(bv->stuckObjects[1]->opacity(), 253);
    EXPECT_EQ(bv->stuckObjects[2]->opacity(), 255);
    EXPECT_EQ(count(takeSounds(), "band_aid.mp3"), 2);
    wait(3.1);
    EXPECT_EQ(bv->removedCount, 2);
}

TEST_F(BrushingViewTest, LiftingTheFingerWhileTheRemoverWorksChangesNothing) {
    takeTo(kRemoverIcon, places::kObjectPlaces[2], kRemoverTip);
    // State 2 means that the remover is working at the object's own spot and no longer follows the
    // finger. It returns by itself when done, so the lift must not send it home too.
    EXPECT_EQ(bv->removerState, 2);
    up(kRemoverIcon);
    tick();
    EXPECT_EQ(bv->removerState, 2);
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 0);
    EXPECT_TRUE(isAt(bv->remover, places::kObjectWorkSpots[2]));
    wait(3.6);
    EXPECT_EQ(bv->removerState, 0);
    EXPECT_FALSE(bv->remover->isVisible());
    EXPECT_TRUE(bv->removerIcon->isVisible());
    EXPECT_EQ(bv->removedCount, 1);
}

TEST_F(BrushingViewTest, AfterTheFourthObjectTheRemoverStaysDimmedAndTheBrushOpens) {
    removeObjects();
    EXPECT_EQ(bv->removerState, 3);
    // The dimmed icon goes with state 3, in which the remover can't be picked again. State 0 would
    // mean that it is back home and ready.
    EXPECT_EQ(bv->removerIcon->opacity(), 150);
    EXPECT_EQ(bv->brushIcon->opacity(), 255);
    EXPECT_EQ(bv->brushingState, 0);
    takeSounds();
    down(kRemoverIcon);
    tick();
    EXPECT_EQ(bv->removerState, 3);
    EXPECT_FALSE(bv->remover->isVisible());
    up(kRemoverIcon);
    tick();
}

TEST_F(BrushingViewTest, TheBrushingSoundRunsFromTheFirstStrokeUntilTheRelease) {
    removeObjects();
    down(kBrushIcon);
    tick();
    // The sound starts paused as the brush is picked up. Its id is kept here because the later
    // checks ask about this very sound, including after it has been stopped.
    const unsigned id = bv->brushingEffectId;
    EXPECT_TRUE(audio_->isEffectPaused(id));
    rub(kStain, kBrushTip, 10);
    EXPECT_FALSE(audio_->isEffectPaused(id));
    EXPECT_TRUE(bv->foam->isVisible());
    // Leaving the stain does not pause the sound again; only letting go of the brush ends it.
    move(Vec2{700, 700});
    tick();
    EXPECT_FALSE(audio_->isEffectPaused(id));
    EXPECT_TRUE(audio_->isEffectActive(id));
    up(Vec2{700, 700});
    tick();
    EXPECT_FALSE(audio_->isEffectActive(id));
    // The stain keeps what was brushed, and the hint does not come back.
    EXPECT_EQ(bv->yellowStain->opacity(), 245);
    wait(1.0);
    EXPECT_FALSE(bv->hand->isVisible());
}

TEST_F(BrushingViewTest, TheBrushFinishesOnMove246AndTheCleanerOnMove245) {
    removeObjects();
    takeTo(kBrushIcon, kStain, kBrushTip);  // stroke 1
    // With the first stroke this makes 245, and 255 - 245 leaves 10. The next stroke finishes the
    // job, and the opacity goes straight from 10 to 0.
    rub(kStain, kBrushTip, 244);
    EXPECT_EQ(bv->brushingState, 1);
    EXPECT_EQ(bv->yellowStain->opacity(), 10);
    rub(kStain, kBrushTip, 1);
    EXPECT_EQ(bv->brushingState, 2);
    EXPECT_EQ(bv->yellowStain->opacity(), 0);
    EXPECT_EQ(bv->cleanerState, 0);
    up(kStain - kBrushTip);
    wait(1.1);

    takeTo(kCleanerIcon, kCoating, kCleanerTip);  // scrape 1
    // The cleaner needs one move fewer: 1 + 243 scrapes leave 255 - 244 = 11, and the 245th clears
    // the coating and opens the mouthwash.
    rub(kCoating, kCleanerTip, 243);
    EXPECT_EQ(bv->cleanerState, 1);
    EXPECT_EQ(bv->tongueCoating->opacity(), 11);
    rub(kCoating, kCleanerTip, 1);
    EXPECT_EQ(bv->cleanerState, 2);
    EXPECT_EQ(bv->tongueCoating->opacity(), 0);
    EXPECT_EQ(bv->washState, 0);
}

TEST_F(BrushingViewTest, TheMouthwashWaitsForTheCoatingThoughItsBottleIsThere) {
    removeObjects();
    brushStain();
    takeSounds();
    tap(kMouthwashIcon);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(bv->washState, 10);
    scrapeTongue();
    // The bottle is let go away from the mouth, so nothing is poured. It flies home and the step
    // stays open at 0.
    drag(kMouthwashIcon, {650, 600});
    EXPECT_EQ(count(takeSounds(), "return_tool.mp3"), 1);
    wait(0.6);
    EXPECT_FALSE(bv->mouthwashBottle->isVisible());
    EXPECT_TRUE(bv->mouthwashIcon->isVisible());
    EXPECT_EQ(bv->washState, 0);
}

TEST_F(BrushingViewTest, AfterThePourNoToolIsTakenButThePanelStillAnswers) {
    playToMouthwash();
    pourMouthwash();
    EXPECT_EQ(bv->washState, 2);
    wait(5.0);
    EXPECT_FALSE(bv->mouth->isVisible());
    EXPECT_FALSE(bv->teeth->isVisible());
    takeSounds();
    for (Vec2 icon : {kRemoverIcon, kBrushIcon, kCleanerIcon, kMouthwashIcon}) tap(icon);
    EXPECT_TRUE(takeSounds().empty());
    // The panel is reached through its own button, which must work even though every tool is now
    // refused. It leads back to the play area.
    tap(160, 963);
    tick();
    EXPECT_EQ(runningClass(), "PlayArea_NewScreen");
}

TEST_F(BrushingViewTest, TheGargleAndThePanelsNextComeAfterThePour) {
    playToMouthwash();
    pourMouthwash();
    takeSounds();
    wait(4.5);
    EXPECT_EQ(count(takeSounds(), "gargling.mp3"), 1);
    wait(1.0);
    EXPECT_FALSE(bv->leftCheek->isVisible() && bv->rightCheek->isVisible());
    wait(2.1);
    EXPECT_TRUE(bv->face.lips->isVisible());
    EXPECT_FALSE(bv->swishingLips->isVisible());
    // At 7.6 seconds after the pour the lips are back to normal, but the Next button still waits
    // above the 1024-high design. It comes down within the following 0.7 seconds.
    EXPECT_EQ(bv->panel()->nextButton()->position(), (Vec2{300, 1200}));
    wait(0.7);
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "spit.mp3"), 1);
    EXPECT_EQ(count(sounds, "Claping.mp3"), 1);
    EXPECT_EQ(bv->panel()->nextButton()->position(), (Vec2{360, 963}));
    // The scene was started directly, so the level number is set by hand. Next then has a known
    // value to raise from 4 to 5.
    LEVELNO = 4;
    tap(360, 963);
    wait(0.5);
    EXPECT_EQ(runningClass(), "Loading_AD");
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_TRUE(missingNames().empty());
}
