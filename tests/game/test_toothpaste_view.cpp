// Paste on the brush: the tube of the paste made before, the brush choice,
// the squeeze along the bristles and the hand-over to the brushing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level4Fixture.h"

using namespace eng;
using namespace game::testing;

namespace {

class ToothpasteViewTest : public Level4Test {
  protected:
    // Sets the kind before the view is built, because the tube's picture follows paste_extern as
    // it stands at that moment. The returned pointer serves only while this scene runs; the
    // hand-over to brushing_view replaces it.
    toothpaste_view* startWithPaste(int kind) {
        paste_extern = kind;
        return startPasteView();
    }
};

}  // namespace

TEST_F(ToothpasteViewTest, TheTubeShowsThePasteMadeBeforeAndKindOneOtherwise) {
    const struct {
        int pasteExtern;
        const char* tube;
    } cases[] = {{1, "Paste-1_Full.png"},
                 {3, "Paste-3_Full.png"},
                 {5, "Paste-5_Full.png"},
                 {0, "Paste-1_Full.png"},
                 {9, "Paste-1_Full.png"}};
    // Kinds 1, 3 and 5 show their own tube, while 0 and 9 both fall back to Paste-1_Full.png. Each
    // pass builds a fresh scene.
    for (const auto& c : cases) {
        paste_extern = c.pasteExtern;
        Director::instance().replaceScene(toothpaste_view::createScene());
        tick();
        auto* view = runningLayer<toothpaste_view>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->tube->picture(), c.tube) << c.pasteExtern;
    }
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(ToothpasteViewTest, ThePanelsPlayAndMoreButtonsStandOutOfTheBrushsWay) {
    toothpaste_view* view = startWithPaste(2);
    EXPECT_EQ(view->panel()->playGamesButton()->position(), (Vec2{560, 963}));
    EXPECT_EQ(view->panel()->moreGamesButton()->position(), (Vec2{660, 963}));
    EXPECT_EQ(view->panel()->levelsButton()->position(), (Vec2{60, 963}));
    EXPECT_EQ(coinPanal_toothpaste_view, view->panel());
}

TEST_F(ToothpasteViewTest, AChosenBrushShowsAndCanBeChangedUntilTheTubeIsTaken) {
    toothpaste_view* view = startWithPaste(2);
    EXPECT_TRUE(view->hand->isVisible());
    tap(kBrushIcons[1]);
    EXPECT_EQ(view->brushChoice, 2);
    EXPECT_EQ(view->brush->picture(), "Brush-2_Use.png");
    EXPECT_FALSE(view->hand->isVisible());
    wait(0.2);
    tap(kBrushIcons[3]);
    EXPECT_EQ(view->brush->picture(), "Brush-4_Use.png");
    wait(0.2);
    // A drag that ends away from the mark squeezes nothing: after 0.6 seconds the state is 0
    // again. Taking the tube has still closed the choice, so the later tap on the first brush
    // leaves brush 4 in place.
    drag(kBrushTubeHome, {600, 500});
    EXPECT_FALSE(view->mark->isVisible());
    wait(0.6);
    EXPECT_EQ(view->brushState, 0);
    for (Sprite* icon : view->brushIcons) EXPECT_EQ(icon->opacity(), 254);
    tap(kBrushIcons[0]);
    EXPECT_EQ(view->brushChoice, 4);
    EXPECT_EQ(view->brush->picture(), "Brush-4_Use.png");
}

TEST_F(ToothpasteViewTest, TheTubeTakenWithoutAChoiceKeepsBrushFive) {
    toothpaste_view* view = startWithPaste(1);
    squeeze();
    EXPECT_EQ(view->brush->picture(), "Brush-5_Use.png");
    EXPECT_EQ(view->brushState, 2);
}

TEST_F(ToothpasteViewTest, TheSqueezeFillsTheBrushAndTheBrushingFollowsAfterTwoPointEight) {
    toothpaste_view* view = startWithPaste(3);
    takeSounds();
    squeeze();
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3", "cream.mp3"}));
    EXPECT_TRUE(view->mark->isVisible());
    // Counted from the squeeze, the paste is still at 0 percent after 0.25 seconds and full after
    // 0.25 + 1.65 = 1.9. The scene stays through 2.7 and has changed by 2.8.
    wait(0.25);
    EXPECT_EQ(view->pasteOnBrush->percentage(), 0);
    wait(1.65);
    EXPECT_FLOAT_EQ(view->pasteOnBrush->percentage(), 100);
    // Emptied here so that the list compared at the end holds the hand-over alone; a second
    // replace would show up as an extra entry.
    sceneEvents_.clear();
    wait(0.8);
    EXPECT_EQ(runningClass(), "toothpaste_view");
    wait(0.1);
    EXPECT_EQ(runningClass(), "brushing_view");
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace brushing_view"}));
}

TEST_F(ToothpasteViewTest, LiftingTheFingerAfterTheSqueezeChangesNothing) {
    toothpaste_view* view = startWithPaste(2);
    down(kBrushTubeHome);
    tick();
    move(kNozzleOnMark);
    tick();
    wait(1.0);
    takeSounds();
    up(kNozzleOnMark);
    tick();
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(view->brushState, 2);
    EXPECT_TRUE(view->mark->isVisible());
    // With the 1.0 second waited before the lift this makes 2.8, so the lift neither restarts nor
    // cancels the pending hand-over.
    wait(1.8);
    EXPECT_EQ(runningClass(), "brushing_view");
}

TEST_F(ToothpasteViewTest, FiveHundredTapsOnTheBrushesLeaveTheNodeCountBounded) {
    toothpaste_view* view = startWithPaste(1);
    const int before = view->subtreeCount();
    int most = 0;
    for (int t = 0; t < 500; ++t) {
        tap(kBrushIcons[t % 5]);
        wait(0.2);
        most = std::max(most, view->subtreeCount());
    }
    // The peak is sampled after each of the 500 taps. Leaving even one node behind per tap would
    // add about 500, far over the 12 allowed for effects still running; three quiet seconds later
    // the count must be exactly what it was.
    EXPECT_LE(most, before + 12);
    wait(3);
    EXPECT_EQ(view->subtreeCount(), before);
    EXPECT_EQ(view->lastParticle("newParticles_1_.plist"), nullptr);
    EXPECT_EQ(view->lastParticle("newParticles_2_.plist"), nullptr);
}
