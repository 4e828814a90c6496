/*
 * Checks the pop-up that lets the player choose another level while one is running. It is pushed
 * over the mini level by the play-games button, places its seven level buttons by play count, and
 * ends either by starting a level or by closing. Starting must leave a single scene and stop the
 * effects; closing must give back the same level and resume them. One test builds the scene
 * directly, without running it, to look at the icon ad alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "PopUpFixture.h"
#include "menus/PlayArea_NewScreen.h"

using namespace eng;
using game::testing::firstLines;
using game::testing::MiniTreatment;
using game::testing::PopUpTest;
using game::testing::runningLayer;
using game::testing::worldCentre;

namespace {
class LevelPopUpTest : public PopUpTest {
  protected:
    // Sets popUp, which the other helper and the tests read, so it comes first. The running scene
    // owns the layer.
    PlayArea_NewScreen* open() {
        pressPlayGames();
        popUp = runningLayer<PlayArea_NewScreen>();
        return popUp;
    }
    // levelButton() takes the level number as it is, without the shift the strip's array needs.
    void tapLevel(int level) { tapNode(popUp->levelButton(level)); }
    PlayArea_NewScreen* popUp = nullptr;
};
}  // namespace

TEST_F(LevelPopUpTest, ItIsPushedOverTheLevelAndPausesTheEffects) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"push PlayArea_NewScreen"}));
    EXPECT_EQ(depth(), 2u);
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect pause-all"}));
}

TEST_F(LevelPopUpTest, CreationAsksForTheIconAdAndShowsItOnlyWhenLoaded) {
    struct Case {
        const char* answer;
        std::vector<std::string> ads;
        bool badge;
    };
    const Case cases[] = {
        {"YES",
         {"Orvane::hideBannerAds", "Orvane::removeOrvaneRewardListener", "Orvane::isIconADLoaded",
          "Orvane::showIconAd 30 44 100 100"},
         true},
        {"NO",
         {"Orvane::hideBannerAds", "Orvane::removeOrvaneRewardListener", "Orvane::isIconADLoaded",
          "Orvane::hideIconAd 0 1024 0 0"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Answered before the scene is created, because creation itself asks whether the icon ad
        // is loaded.
        host_->answer("isIconLoaded", c.answer);
        adLines_.clear();
        // The panel itself hides the banner before it pushes the pop-up.
        auto scene = PlayArea_NewScreen::createScene();
        // The scene is never run; the local variable owns it, and the layer is valid until the end
        // of this round.
        const auto* layer = static_cast<PlayArea_NewScreen*>(scene->children().front());
        EXPECT_EQ(adLines_, c.ads);
        EXPECT_EQ(layer->iconAdBadge()->isVisible(), c.badge);
        if (c.badge) {
            EXPECT_EQ(layer->iconAdBadge()->position(), (Vec2{80, 920}));
        }
    }
}

TEST_F(LevelPopUpTest, WithNoLevelPlayedTheButtonsFillThePlacesInLevelOrder) {
    open();
    // Listed by level. With no plays at all the counts tie, so level n takes place n - 1: level 4
    // stands at the fourth, {387, 150}.
    const Vec2 places[7] = {{162, 620}, {612, 620}, {387, 380}, {387, 150},
                            {612, 380}, {162, 380}, {387, 620}};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(popUp->levelButton(n)->position(), places[n - 1]);
        EXPECT_EQ(popUp->levelButton(n)->tag(), n);
        EXPECT_TRUE(popUp->newTag(n)->isVisible());
        EXPECT_FLOAT_EQ(popUp->newTag(n)->scale(), 1.3f);
    }
}

TEST_F(LevelPopUpTest, PlayedLevelsMoveToTheLastPlacesAndLoseTheirTags) {
    const std::array<int, 7> counts = {3, 0, 3, 1, 0, 0, 2};
    for (int n = 1; n <= 7; ++n) store_->setInteger(game::testing::levelPlayKey(n), counts[n - 1]);
    open();
    // The three unplayed levels fill places 0 to 2. Level 4 takes place 3, level 7 place 4, and
    // levels 1 and 3, tied at three plays, take 5 and 6.
    const int order[7] = {2, 5, 6, 4, 7, 1, 3};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(popUp->levelButton(order[i])->position(), PlayArea_NewScreen::place(i));
        EXPECT_EQ(popUp->newTag(order[i])->isVisible(), counts[order[i] - 1] == 0);
    }
}

TEST_F(LevelPopUpTest, ALevelStartsOnAStackWithNothingPausedBeneath) {
    LEVELNO = 2;
    open();
    audio_->clearCalls();
    adLines_.clear();
    // Forced to 1, so that the 0 below shows the tap cleared it.
    open_check = 1;
    tapLevel(5);
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_EQ(open_check, 0);
    EXPECT_TRUE(popUp->isBusy());
    EXPECT_EQ(store_->getInteger("LevelPlay5", 0), 1);
    EXPECT_EQ(LevelValue[5], 1);
    // The level's scene is made during the tap, before any tick; the stack shrinks to one scene
    // only after the tick below.
    EXPECT_EQ(levels.openedLevel(5), 1);
    // The opened level's own ad calls may follow, so just the first four are compared.
    EXPECT_EQ(
        firstLines(adLines_, 4),
        (std::vector<std::string>{"Orvane::showInterstitialAds", "Orvane::hideIconAd 0 1024 0 0",
                                  "Orvane::hideRectangleBanner", "Orvane::showBannerAdsTop"}));
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect stop-all"}));
    tick();
    EXPECT_EQ(runningClass(), "MiniTreatment");
    EXPECT_EQ(depth(), 1u);
    // Closing now would have to pop the new level: nothing happens.
    EXPECT_EQ(sceneEvents_.back(), "replace MiniTreatment");
}

TEST_F(LevelPopUpTest, TwoFastTapsOnTwoLevelsStartOnlyTheFirst) {
    open();
    tapLevel(3);
    // No tick comes between the taps, so this one still reaches the same pop-up and must be turned
    // away.
    tapLevel(4);
    tick();
    EXPECT_EQ(LEVELNO, 3);
    EXPECT_EQ(levels.openedTotal(), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay4", 0), 0);
}

TEST_F(LevelPopUpTest, CloseResumesTheEffectsAndReturnsToTheLevel) {
    // Remembered to prove that closing uncovers the very same level and does not build it again.
    MiniTreatment* level = mini;
    open();
    audio_->clearCalls();
    adLines_.clear();
    tapNode(popUp->closeButton());
    EXPECT_EQ(takeEffectControls(), (std::vector<std::string>{"effect resume-all"}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::hideIconAd 0 1024 0 0",
                                                  "Orvane::showBannerAdsTop"}));
    tick();
    EXPECT_EQ(runningLayer<MiniTreatment>(), level);
    EXPECT_EQ(depth(), 1u);
    // Going back is not a start, so no level scene may have been opened.
    EXPECT_EQ(levels.openedTotal(), 0);
}

TEST_F(LevelPopUpTest, MoreGamesPlaysItsSoundAndOpensThePage) {
    open();
    takeSounds();
    adLines_.clear();
    tapNode(popUp->moreGamesButton());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3"}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::showMoreApps"}));
    EXPECT_EQ(runningClass(), "PlayArea_NewScreen");
}

TEST_F(LevelPopUpTest, TheBackKeyDoesNothingWhileItIsOpen) {
    open();
    // Long enough for the panel's keys to be live, so the back key is not ignored merely for
    // coming too early.
    wait(1.6);
    back();
    tick();
    EXPECT_EQ(runningClass(), "PlayArea_NewScreen");
    // A back key that reached the level beneath would show here as a second push.
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"push PlayArea_NewScreen"}));
}
