/*
 * Checks the level list screen: its layout, the new tags, the opening roll with its scroll thumb,
 * and what a tap on a level sets off. Levels are numbered from 1 in the buttons, the tags,
 * LevelValue and the stored LevelPlay counts alike. Tests that tap first let the list roll to its
 * top, since a button's world position moves with the list. A tap counts the play and calls the
 * ads at once, but the scene changes half a second later, and the screen is busy in between.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "menus/LevelScreen_New.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::ScopedLevelScenes;
using game::testing::worldCentre;

namespace {
class LevelScreenTest : public GameTest {
  protected:
    // The screen is the scene's first child and is fetched before the scene is moved into start();
    // the scene owns it. The ad lines of the creation are dropped here, which is why the test of
    // those lines builds the scene itself.
    void open() {
        auto scene = LevelScreen_New::createScene();
        screen = static_cast<LevelScreen_New*>(scene->children().front());
        start(std::move(scene));
        adLines_.clear();
        sceneEvents_.clear();
    }
    // Until the list has rolled up to its first levels.
    void waitForTheTop() { wait(1.5); }
    void tapLevel(int level) {
        const Vec2 at = worldCentre(screen->levelButton(level));
        tap(at.x, at.y);
    }
    LevelScreen_New* screen = nullptr;
};
}  // namespace

TEST_F(LevelScreenTest, CreationClearsOpenCheckAndCallsTheAdsInOrder) {
    // Set to 1 first, so that the 0 below can only come from the creation.
    open_check = 1;
    app_->launch(false);
    adLines_.clear();
    eng::Director::instance().runWithScene(LevelScreen_New::createScene());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::hideBannerAds",
                                                  "Orvane::removeOrvaneRewardListener",
                                                  "OrvaneNativeJNI::showNativeAds"}));
}

TEST_F(LevelScreenTest, LevelsStandInTwoColumnsThreeHundredApart) {
    open();
    // Odd levels stand at x 218 and even ones at 518, with rows 300 apart from 1350 down; level 7
    // is alone in the last row.
    const Vec2 expected[7] = {{218, 1350}, {518, 1350}, {218, 1050}, {518, 1050},
                              {218, 750},  {518, 750},  {218, 450}};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(screen->levelButton(n)->position(), expected[n - 1]);
        EXPECT_EQ(screen->levelButton(n)->tag(), n);
        EXPECT_EQ(screen->levelButton(n)->picture(), "new_level_" + std::to_string(n) + ".png");
        const Size size = screen->levelButton(n)->contentSize();
        EXPECT_EQ(screen->newTag(n)->position(),
                  (Vec2{size.width / 2 - 60, size.height / 2 + 130}));
    }
}

TEST_F(LevelScreenTest, FirstRunShowsEveryNewTagAndAPlayedLevelHidesItsOwn) {
    open();
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(screen->newTag(n)->isVisible()) << n;
    Director::instance().reset();
    // Starts the game afresh; the count is stored after this and before open(), because the screen
    // reads it while it is being built.
    SetUp();
    store_->setInteger("LevelPlay3", 1);
    open();
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(screen->newTag(n)->isVisible(), n != 3) << n;
    EXPECT_EQ(LevelValue[3], 1);
}

TEST_F(LevelScreenTest, NewTagsCycleThroughTheirThreePictures) {
    open();
    Sprite* tag = screen->newTag(1);
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        // Notes a picture only when it changes, so four entries are three changes, the last being
        // the wrap back to the first picture.
        if (seen.empty() || seen.back() != tag->picture()) seen.push_back(tag->picture());
        tick();
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], "den_new_tag_1.png");
    EXPECT_EQ(seen[1], "den_new_tag_2.png");
    EXPECT_EQ(seen[2], "den_new_tag_3.png");
    EXPECT_EQ(seen[3], "den_new_tag_1.png");
}

TEST_F(LevelScreenTest, TheListOpensAtTheBottomAndRollsToTheTopWithTheThumb) {
    open();
    ui::ScrollView* list = screen->scrollList();
    EXPECT_FLOAT_EQ(list->innerPosition().y, 0);
    EXPECT_EQ(screen->scrollThumb()->position(), (Vec2{670, 110}));
    wait(0.25);
    EXPECT_FLOAT_EQ(list->innerPosition().y, 0);
    waitForTheTop();
    // The inner position falls from 0 at the bottom of the list to 648 - 1500 = -852 at its top.
    EXPECT_FLOAT_EQ(list->innerPosition().y, 648 - 1500);
    EXPECT_FLOAT_EQ(screen->scrollThumb()->position().y, 413);
}

TEST_F(LevelScreenTest, TheThumbFollowsTheListAndStopsAt101From60Percent) {
    open();
    waitForTheTop();
    struct Case {
        float percent, thumbY;
    };
    // The thumb drops 5.2 for each percent from 413: at 30 it is 413 - 156 = 257, at 59 it is
    // 106.2, at 60 it reaches 101 and stays there.
    const Case cases[] = {{0, 413}, {30, 257}, {59, 106.2f}, {60, 101}, {80, 101}, {100, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // With a time of 0 the list jumps, so the thumb can be read without a tick.
        screen->scrollList()->scrollToPercent(c.percent, 0, false);
        EXPECT_NEAR(screen->scrollThumb()->position().y, c.thumbY, 1e-3);
        EXPECT_FLOAT_EQ(screen->scrollThumb()->position().x, 670);
    }
}

TEST_F(LevelScreenTest, ALevelTapCountsThePlayShowsTheAdsAndOpensTheLevelHalfASecondLater) {
    ScopedLevelScenes levels;
    open();
    waitForTheTop();
    tapLevel(2);
    EXPECT_EQ(LEVELNO, 2);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 1);
    EXPECT_EQ(LevelValue[2], 1);
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(adLines_,
              (std::vector<std::string>{"Orvane::showInterstitialAds", "Orvane::showBannerAdsTop",
                                        "OrvaneNativeJNI::hideNativeAds"}));
    // The waits of 0.4 and then 0.2 s lie on either side of the half-second delay.
    wait(0.4);
    EXPECT_EQ(levels.openedTotal(), 0);
    wait(0.2);
    EXPECT_EQ(levels.openedLevel(2), 1);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace MiniTreatment"}));
}

TEST_F(LevelScreenTest, TwoFastTapsOnTwoLevelsOpenOnlyTheFirst) {
    ScopedLevelScenes levels;
    open();
    waitForTheTop();
    tapLevel(1);
    // Falls within the first tap's half second, while the screen is busy, so it must change
    // neither LEVELNO nor any count.
    tapLevel(2);
    wait(1);
    EXPECT_EQ(LEVELNO, 1);
    EXPECT_EQ(store_->getInteger("LevelPlay1", 0), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 0);
    EXPECT_EQ(levels.openedTotal(), 1);
    EXPECT_EQ(levels.openedLevel(1), 1);
    EXPECT_EQ(countAd("Orvane::showInterstitialAds"), 1);
}

TEST_F(LevelScreenTest, ADragThatScrollsTheListOpensNothing) {
    ScopedLevelScenes levels;
    open();
    waitForTheTop();
    const Vec2 at = worldCentre(screen->levelButton(3));
    down(at.x, at.y);
    for (int i = 1; i <= 10; ++i) {
        tick();
        // Twelve units a tick, 120 in all, starting on level 3's button: the touch must turn into
        // a scroll and not end as a tap.
        move(at.x, at.y + 12 * i);
    }
    up(at.x, at.y + 120);
    wait(1);
    EXPECT_EQ(LEVELNO, 0);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(store_->getInteger("LevelPlay3", 0), 0);
    EXPECT_EQ(levels.openedTotal(), 0);
    // Shows that the list really left its top position, so the drag was not simply ignored.
    EXPECT_NE(screen->scrollList()->innerPosition().y, 648 - 1500);
}

TEST_F(LevelScreenTest, ALevelWithoutASceneTakesNoTapAndAnotherCanStillBeChosen) {
    ScopedLevelScenes levels;
    replaceScreen("braces_view", nullptr);
    open();
    waitForTheTop();
    tapLevel(2);
    wait(1);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 0);
    // Had the refused tap left the screen busy, the tap on level 1 below would be ignored.
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(countAd("Orvane::showInterstitialAds"), 0);
    EXPECT_TRUE(sceneEvents_.empty());
    tapLevel(1);
    wait(1);
    EXPECT_EQ(levels.openedLevel(1), 1);
}
