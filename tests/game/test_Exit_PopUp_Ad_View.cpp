/*
 * Drives the exit pop-up over a running mini level and checks its two answers, its more-games
 * button and its strip of levels. The tests get it through open(), which presses the back key,
 * except the last one, which starts from the Levels button. What an action did is read from
 * recorded ad lines, sounds, effect controls and scene events, so those logs are cleared between
 * opening and acting. Flags and ad calls are settled inside the touch itself, while the change of
 * scene is checked after a tick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PopUpFixture.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelButtons.h"

using namespace eng;
using game::testing::firstLines;
using game::testing::MiniTreatment;
using game::testing::PopUpTest;
using game::testing::runningLayer;
using game::testing::worldCentre;

namespace {
// popUp is null until open() has run, so tapLevel() and the answer buttons may be used only after
// it.
class ExitPopUpTest : public PopUpTest {
  protected:
    // The back key goes to the level beneath, and the pop-up is then looked up as the layer of the
    // running scene. The scene owns it, so the pointer is good only while that scene lives.
    Exit_PopUp_Ad_View* open() {
        pressBack();
        popUp = runningLayer<Exit_PopUp_Ad_View>();
        return popUp;
    }
    // Levels count from 1 and the strip's array from 0: level 3 is buttons[2].
    void tapLevel(int level) { tapNode(popUp->levelStrip().buttons[level - 1]); }
    // A touch that only begins: the answers act on it.
    void press(const Node* node) {
        // No up() follows, so a test that presses a second time has to end the first touch itself.
        const Vec2 at = worldCentre(node);
        down(at.x, at.y);
    }
    Exit_PopUp_Ad_View* popUp = nullptr;
};
}  // namespace

TEST_F(ExitPopUpTest, TheBackKeyPushesItWithTheRectangleBannerAndPausedEffects) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(depth(), 2u);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"push Exit_PopUp_Ad_View"}));
    EXPECT_EQ(adLines_,
              (std::vector<std::string>{"Orvane::showRectangleBanner 1", "Orvane::hideBannerAds",
                                        "Orvane::hideIconAd 0 1024 0 0"}));
    // The panel pauses them before it pushes, the pop-up once more as it opens.
    EXPECT_EQ(takeEffectControls(),
              (std::vector<std::string>{"effect pause-all", "effect pause-all"}));
}

TEST_F(ExitPopUpTest, TheAnswersStandWhereTheDesignPutsThem) {
    open();
    EXPECT_EQ(popUp->yesButton()->position(), (Vec2{254, 336}));
    EXPECT_EQ(popUp->noButton()->position(), (Vec2{384, 336}));
    EXPECT_EQ(popUp->moreGamesButton()->position(), (Vec2{514, 336}));
    // Each answer is hit at its own centre, not covered by a neighbour.
    for (const ui::Button* b : {popUp->yesButton(), popUp->noButton(), popUp->moreGamesButton()})
        EXPECT_GE(b->boundingBox().size.width, 44);
}

TEST_F(ExitPopUpTest, YesGoesToPatientSelectionAndLeavesNoLevelBehind) {
    open();
    // Opening has already paused the effects and called the ads. Without clearing, those entries
    // would stand in front of the ones compared below.
    audio_->clearCalls();
    adLines_.clear();
    press(popUp->yesButton());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Button_Click.ogg"}));
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::showInterstitialAds",
                                                  "Orvane::hideRectangleBanner",
                                                  "Orvane::hideIconAd 0 1024 0 0"}));
    // The scene changes only now; everything above was already true when the touch began.
    tick();
    EXPECT_EQ(runningClass(), "character_selection");
    // A depth of 1 means that the level under the pop-up went too. Exchanging only the top scene
    // would leave 2.
    EXPECT_EQ(depth(), 1u);
}

TEST_F(ExitPopUpTest, YesStopsTheEffects) {
    open();
    audio_->clearCalls();
    press(popUp->yesButton());
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect stop-all"}));
}

TEST_F(ExitPopUpTest, NoResumesTheEffectsAndReturnsToTheLevel) {
    // Kept from before the pop-up opens, so that the comparison at the end proves the same level
    // object came back and not a new one of its class.
    MiniTreatment* level = mini;
    open();
    audio_->clearCalls();
    adLines_.clear();
    press(popUp->noButton());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect resume-all"}));
    EXPECT_EQ(adLines_,
              (std::vector<std::string>{"Orvane::hideRectangleBanner", "Orvane::showBannerAdsTop",
                                        "Orvane::hideIconAd 0 1024 0 0"}));
    tick();
    EXPECT_EQ(runningLayer<MiniTreatment>(), level);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(ExitPopUpTest, OnlyTheFirstOfTwoQuickAnswersCounts) {
    struct Case {
        bool yesFirst;
        const char* lands;
    };
    for (const Case c : {Case{true, "character_selection"}, Case{false, "MiniTreatment"}}) {
        SCOPED_TRACE(c.lands);
        // Each case on a fresh game.
        TearDown();
        // The TearDown above closes the SetUp the framework ran, and the framework's own TearDown
        // closes the last one made here. open() then has to be called again, since popUp still
        // points into the game just torn down.
        SetUp();
        open();
        adLines_.clear();
        // Drops the push made by opening, so the one event counted below can only come from an
        // answer.
        sceneEvents_.clear();
        press(c.yesFirst ? popUp->yesButton() : popUp->noButton());
        // Ends the first touch. There is no tick in between, so the pop-up is still the running
        // scene when the second answer is pressed.
        up(0, 0);
        press(c.yesFirst ? popUp->noButton() : popUp->yesButton());
        // Both touches are answered with the click.
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Button_Click.ogg", "Button_Click.ogg"}));
        EXPECT_EQ(sceneEvents_.size(), 1u);
        EXPECT_EQ(countAd("Orvane::hideRectangleBanner"), 1);
        // The ad calls tell which answer won: an interstitial belongs to Yes, the top banner to
        // No. With Yes first the counts are 1 and 0, with No first 0 and 1.
        EXPECT_EQ(countAd("Orvane::showInterstitialAds"), c.yesFirst ? 1 : 0);
        EXPECT_EQ(countAd("Orvane::showBannerAdsTop"), c.yesFirst ? 0 : 1);
        tick();
        EXPECT_EQ(runningClass(), c.lands);
        EXPECT_EQ(depth(), 1u);
    }
}

TEST_F(ExitPopUpTest, MoreGamesClicksAndOpensThePageWithoutAnswering) {
    open();
    takeSounds();
    adLines_.clear();
    press(popUp->moreGamesButton());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Button_Click.ogg"}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::showMoreApps"}));
    // Not being busy means that Yes or No can still be given after the page was opened.
    EXPECT_FALSE(popUp->isBusy());
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopUpTest, TheStripOrdersTheLevelsLeastPlayedFirst) {
    const int counts[7] = {3, 0, 3, 1, 0, 0, 2};
    // Stored before open(), because the strip takes its order from the counts when it is built.
    for (int n = 1; n <= 7; ++n) store_->setInteger(game::testing::levelPlayKey(n), counts[n - 1]);
    open();
    // Levels 2, 5 and 6 have no plays and lead in number order, then come 4 with one and 7 with
    // two. Levels 1 and 3 tie at three, and the lower number goes first.
    const int order[7] = {2, 5, 6, 4, 7, 1, 3};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const ui::Button* b = popUp->levelStrip().buttons[order[i] - 1];
        EXPECT_EQ(b->position(), levelbuttons::stripSlot(i));
        // The first child of a strip button is its "new" tag, shown only at zero plays.
        EXPECT_EQ(b->children().front()->isVisible(), counts[order[i] - 1] == 0);
    }
}

TEST_F(ExitPopUpTest, AStripLevelStartsAtOnceAndNothingStaysPausedBeneath) {
    open();
    audio_->clearCalls();
    adLines_.clear();
    tapLevel(2);
    EXPECT_EQ(LEVELNO, 2);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 1);
    // The effects paused by the pop-up belong to the level being left, so they are stopped and not
    // resumed.
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect stop-all"}));
    // Only the first four lines are compared, because the level that opens adds its own ad calls
    // after them.
    EXPECT_EQ(
        firstLines(adLines_, 4),
        (std::vector<std::string>{"Orvane::showInterstitialAds", "Orvane::hideIconAd 0 1024 0 0",
                                  "Orvane::hideRectangleBanner", "Orvane::showBannerAdsTop"}));
    tick();
    EXPECT_EQ(levels.openedLevel(2), 1);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(ExitPopUpTest, AStripLevelWithoutASceneTakesNoTapAndNoStillAnswers) {
    // With a null class, level 3 has no scene to open.
    replaceScreen(levelSceneClass(3), nullptr);
    MiniTreatment* level = mini;
    open();
    adLines_.clear();
    tapLevel(3);
    tick();
    EXPECT_EQ(store_->getInteger("LevelPlay3", 0), 0);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(adLines_.empty());
    EXPECT_EQ(depth(), 2u);
    // The refused tap must not have used up the single answer, or No would be ignored here.
    press(popUp->noButton());
    tick();
    EXPECT_EQ(runningLayer<MiniTreatment>(), level);
}

TEST_F(ExitPopUpTest, ThePanelPushesNoSecondWhileItIsOpen) {
    open();
    // The level underneath gets no touches now, but its panel can still be asked.
    mini->panel()->Replace_Level();
    tick();
    EXPECT_EQ(depth(), 2u);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"push Exit_PopUp_Ad_View"}));
}

TEST_F(ExitPopUpTest, NoSendsItAwayForGoodWhateverOpenedIt) {
    // A second Levels press still animating, or a back key pressed while the
    // Levels press runs, must not bring the pop-up back after No.
    struct Case {
        const char* opener;
        std::function<void()> open;
    };
    // The lambdas capture nothing, so tap, wait and back have to be callable without a test
    // object.
    const Case cases[] = {
        {"Levels once", [] { tap(60, 963); }},
        {"Levels twice",
         [] {
             tap(60, 963);
             wait(0.15);
             tap(60, 963);
         }},
        {"Levels then the back key",
         [] {
             tap(60, 963);
             wait(0.1);
             back();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        TearDown();
        SetUp();
        wait(1.6);  // the panel's keys are live
        sceneEvents_.clear();
        c.open();
        wait(0.5);
        ASSERT_EQ(runningClass(), "Exit_PopUp_Ad_View");
        // This test never calls open(), so popUp is null and the layer is looked up afresh.
        press(runningLayer<Exit_PopUp_Ad_View>()->noButton());
        up(0, 0);
        // A push left over from the opening presses would come within this second and show as a
        // third scene event.
        wait(1);
        EXPECT_EQ(runningClass(), "MiniTreatment");
        EXPECT_EQ(open_check, 0);
        EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"push Exit_PopUp_Ad_View", "pop"}));
        // The cut-short press leaves the button at its own size.
        EXPECT_FLOAT_EQ(runningLayer<MiniTreatment>()->panel()->levelsButton()->scaleX(), 1);
    }
}
