/*
 * Presses the buttons and the back key of the panel over a treatment scene, and checks which
 * pop-up or scene follows, when, and how often. PanelTest takes the panel from its host scene
 * mini, whose touch count shows what gets past the panel, and clears the scene log after start-up.
 * Much of it is timing: some presses animate before they act, and guards drop repeats. The last
 * test builds the panel without that host.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "MiniTreatment.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::MiniTreatmentTest;
using game::testing::ScopedScreen;

namespace {
class PanelTest : public MiniTreatmentTest {
  protected:
    void SetUp() override {
        MiniTreatmentTest::SetUp();
        panel = mini->panel();
        sceneEvents_.clear();
    }
    int pushes(const std::string& cls) const {
        return static_cast<int>(
            std::count(sceneEvents_.begin(), sceneEvents_.end(), "push " + cls));
    }
    coin_panal* panel = nullptr;
    ScopedScreen exitPopUp{"Exit_PopUp_Ad_View"};
    ScopedScreen levelPopUp{"PlayArea_NewScreen"};
    ScopedScreen loading{"Loading_AD"};
};
}  // namespace

TEST_F(PanelTest, ButtonsStandWhereTheDesignPutsThemAndNextWaitsAboveTheScreen) {
    EXPECT_EQ(panel->levelsButton()->position(), (Vec2{60, 963}));
    EXPECT_EQ(panel->playGamesButton()->position(), (Vec2{160, 963}));
    EXPECT_EQ(panel->moreGamesButton()->position(), (Vec2{260, 963}));
    // The screen is 1024 high, so at 1200 the button can't be touched; Enter_Next_Btn() brings it
    // to where the tests tap, at 360, 963.
    EXPECT_EQ(panel->nextButton()->position(), (Vec2{300, 1200}));
    EXPECT_EQ(panel->nextButton()->opacity(), 255);
    // Its pulse runs between absolute scales 1 and 1.1.
    float low = 2, high = 0;
    for (int i = 0; i < 120; ++i) {
        tick();
        low = std::min(low, panel->nextButton()->scale());
        high = std::max(high, panel->nextButton()->scale());
    }
    EXPECT_NEAR(low, 1.0f, 1e-3);
    EXPECT_NEAR(high, 1.1f, 1e-3);
}

TEST_F(PanelTest, LevelsPressAnimatesThenOpensTheExitPopUpAndTheSceneSeesTheTouchToo) {
    tap(60, 963);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"tapbutton.mp3"}));
    // The panel does not swallow the touch: the scene beneath it counts the same press.
    EXPECT_EQ(mini->began, 1);
    tick(11);  // 0.2 s after the press, with the tick of the tap
    EXPECT_NEAR(panel->levelsButton()->scaleX(), 1.1f, 1e-3);
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 0);
    wait(0.25);
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 1);
}

TEST_F(PanelTest, LevelsWhileAnExitPopUpIsOpenPushesNoSecond) {
    open_check = 1;
    tap(60, 963);
    wait(1);
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 0);
}

TEST_F(PanelTest, PlayGamesHidesTheBannerAndPushesTheLevelPopUp) {
    tap(160, 963);
    EXPECT_EQ(countAd("Orvane::hideBannerAds"), 1);
    EXPECT_EQ(pushes("PlayArea_NewScreen"), 1);
}

TEST_F(PanelTest, MoreGamesTwiceWithinHalfASecondOpensThePageOnce) {
    tap(260, 963);
    wait(0.2);
    tap(260, 963);
    EXPECT_EQ(countAd("Orvane::showMoreApps"), 1);
    // The third tap comes 0.7 s after the first and 0.5 s after the refused one, and opens the
    // page again.
    wait(0.5);
    tap(260, 963);
    EXPECT_EQ(countAd("Orvane::showMoreApps"), 2);
}

TEST_F(PanelTest, NextIsOutOfReachUntilTheLevelEnds) {
    tap(360, 963);
    wait(1);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(LEVELNO, 0);
    EXPECT_EQ(sceneEvents_, std::vector<std::string>{});
}

TEST_F(PanelTest, NextAdvancesTheLevelWithSevenWrappingToOne) {
    struct Case {
        int from, to;
    } cases[] = {{7, 1}, {1, 2}, {6, 7}};
    for (const auto& c : cases) {
        SetUp();
        // Set after SetUp(), so that each case starts from its own level. 7 goes to 1 and not to
        // 8, while 6 still reaches 7, so the wrap does not come one level early.
        LEVELNO = c.from;
        panel->Enter_Next_Btn();
        tap(360, 963);
        EXPECT_EQ(panel->nextButton()->opacity(), 254);
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"tapbutton.mp3"}));
        wait(0.45);
        EXPECT_EQ(LEVELNO, c.to);
        EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace Loading_AD"}));
        TearDown();
    }
}

TEST_F(PanelTest, NextPressedAgainBeforeItIsReadyFallsThrough) {
    LEVELNO = 2;
    panel->Enter_Next_Btn();
    // Opacity doubles as the button's state: 255 is ready and 254 is pressed. Setting 254 by hand
    // stands for a press already under way.
    panel->nextButton()->setOpacity(254);
    tap(360, 963);
    wait(1);
    EXPECT_EQ(LEVELNO, 2);
}

TEST_F(PanelTest, BackKeyWaitsOneAndAHalfSecondsThenGuardsTwo) {
    wait(1.0);
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 0);
    wait(0.6);  // 1.6 s in: key handling is on
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 1);
    EXPECT_EQ(audio_->calls().back().kind, AudioCall::Kind::EffectPauseAll);
    Director::instance().popScene();
    tick();
    wait(1.0);  // a second press a second later is ignored
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 1);
    // 1.0 + 1.1 makes 2.1 s since the press that opened the pop-up, just past the guard. The
    // ignored press in between did not extend it, or this one, 1.1 s later, would fail too.
    wait(1.1);
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 2);
}

TEST_F(PanelTest, BackKeyWithAnExitPopUpOpenOnlyStartsTheGuard) {
    wait(1.6);
    open_check = 1;
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 0);
    // With open_check back at 0, only the two-second guard begun by the first press can refuse the
    // next one, 1.0 s later.
    open_check = 0;
    wait(1.0);
    back();
    tick();
    EXPECT_EQ(pushes("Exit_PopUp_Ad_View"), 0);
}

// Shown on its own, the panel stands in front of a room that fills the
// screen, and stays its scene's first layer.
TEST(PanelOnItsOwn, StandsInFrontOfARoom) {
    auto scene = coin_panal::createScene();
    ASSERT_NE(dynamic_cast<coin_panal*>(scene->children().front()), nullptr);
    const Sprite* room = nullptr;
    for (const Node* child : scene->children())
        if (auto* s = dynamic_cast<const Sprite*>(child)) room = s;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->picture(), "Level-screen_BG.png");
    // The panel is the first child, so child order alone would draw the room over it; the lower
    // global z order keeps the room behind.
    EXPECT_LT(room->effectiveGlobalZOrder(), scene->children().front()->effectiveGlobalZOrder());
    EXPECT_EQ(room->boundingBox(), (Rect{0, 0, 768, 1024}));
}
