/*
 * Checks how levels are ordered by play count, then runs the loading screen through its whole
 * course. Stored counts decide the order of the strip, and a level that starts, from the strip or
 * from the full bar, writes its count back. The bar's tests follow one timetable: nothing for 2
 * seconds, one percent every tenth of a second, full at 12, and the level between 12.5 and 12.7.
 * Tests that need certain counts on the strip store them before open(), as the screen is created
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "menus/LevelPlays.h"
#include "menus/Loading_AD.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::ScopedLevelScenes;
using game::testing::worldCentre;

namespace {
using Counts = std::array<int, 7>;
using Order = std::array<int, 7>;

// Array places run from 0 and levels from 1, so counts[0] goes to the key of level 1.
void setPlays(eng::KeyValueStore& store, const Counts& counts) {
    for (int n = 1; n <= 7; ++n) store.setInteger(game::testing::levelPlayKey(n), counts[n - 1]);
}

// The screen's own calls; those of the level it opens follow.
std::vector<std::string> firstOf(const std::vector<std::string>& lines, size_t n) {
    // The smaller of the two lengths keeps the range inside the vector. A log that is too short
    // comes back whole and fails the comparison instead of being read past its end.
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(n, lines.size()))};
}

class LoadingTest : public GameTest {
  protected:
    // Launches the game anew and then puts the loading screen in place, so a loop can call it once
    // a case.
    void open() {
        app_->launch(false);
        arrive();
    }
    // The screen as the panel's Next brings it, on a game already running.
    void arrive() {
        // Cleared before createScene(), because creating the screen already makes the ad calls
        // that one test compares.
        adLines_.clear();
        auto scene = Loading_AD::createScene();
        // The layer has to be taken here: the next statement moves the scene into the director and
        // leaves this variable empty.
        screen = static_cast<Loading_AD*>(scene->children().front());
        Director::instance().runWithScene(std::move(scene));
        // Set after the screen runs, so its own arrival is not noted. Pushes and pops are passed
        // over too; only replacements count.
        Director::instance().setSceneObserver([this](const SceneEvent& e) {
            if (e.kind == SceneEvent::Kind::Replace) replaces.push_back({e.className, e.fade});
        });
        tick();
    }
    void tapLevel(int level) {
        const Vec2 at = worldCentre(screen->levelStrip().buttons[level - 1]);
        tap(at.x, at.y);
    }
    void tapNode(const Node* node) {
        const Vec2 at = worldCentre(node);
        tap(at.x, at.y);
    }
    Loading_AD* screen = nullptr;
    // Class name and fade in seconds of each replacement. Opening the screen again does not empty
    // it.
    std::vector<std::pair<std::string, float>> replaces;
};
}  // namespace

TEST(LevelPlayOrder, LeastPlayedFirstAndTiesToTheLowerLevel) {
    struct Case {
        Counts counts;
        Order order;
    };
    // In the fourth case level 3 leads with its single play, and the six levels tied at nine
    // follow in number order.
    const Case cases[] = {
        {{3, 0, 3, 1, 0, 0, 2}, {2, 5, 6, 4, 7, 1, 3}},
        {{0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7}},
        {{6, 5, 4, 3, 2, 1, 0}, {7, 6, 5, 4, 3, 2, 1}},
        {{9, 9, 1, 9, 9, 9, 9}, {3, 1, 2, 4, 5, 6, 7}},
        // A corrupt negative count sorts first and places no level twice.
        {{-1, 0, -1, 2, 0, 1, -1}, {1, 3, 7, 2, 5, 6, 4}},
    };
    for (const Case& c : cases) {
        // LevelValue is indexed by the level number itself, so the shift by one is only on the
        // array's side.
        for (int n = 1; n <= 7; ++n) LevelValue[n] = c.counts[n - 1];
        EXPECT_EQ(levelplays::orderByPlays(), c.order);
    }
    // A plain TEST has no fixture to put the globals back, and the counts would leak into later
    // tests.
    resetGameState();
}

// A count read back at the top of an int stays there instead of wrapping to
// the least played level.
TEST_F(LoadingTest, APlayCountAtItsTopStaysThere) {
    open();
    setPlays(*store_, {INT_MAX, 1, 1, 1, 1, 1, 1});
    // Brings the stored counts into LevelValue, which count() and the ordering work on. One more
    // than INT_MAX does not fit an int, so count() has to leave both the store and LevelValue as
    // they are.
    levelplays::readAll();
    levelplays::count(1);
    EXPECT_EQ(store_->getInteger("LevelPlay1", 0), INT_MAX);
    EXPECT_EQ(LevelValue[1], INT_MAX);
    EXPECT_EQ(levelplays::orderByPlays(), (Order{2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(LoadingTest, CreationCallsTheAdsInOrderAndRestartsStoppedMusic) {
    open();
    EXPECT_EQ(adLines_, (std::vector<std::string>{
                            "Orvane::removeOrvaneRewardListener", "Orvane::hideIconAd 0 1024 0 0",
                            "Orvane::hideBannerAds", "Orvane::showInterstitialAds",
                            "Orvane::hideRectangleBanner", "OrvaneNativeJNI::showNativeAds"}));
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    audio_->stopBackgroundMusic();
    // Full volume and silence are set on purpose, so that the 0.4 and the playing file below can
    // only come from the second arrival.
    audio_->setBackgroundMusicVolume(1);
    arrive();
    EXPECT_EQ(audio_->backgroundMusicFile(), "background5.mp3");
    EXPECT_TRUE(audio_->isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
}

TEST_F(LoadingTest, ThePanelSlidesInAndTheMoreButtonComesFromTheRight) {
    open();
    // After one tick the panel has barely left its start beyond the left edge; the wide tolerance
    // allows for that first step.
    EXPECT_NEAR(screen->loadingPanel()->position().x, -384, 60);
    wait(0.6);
    EXPECT_EQ(screen->loadingPanel()->position(), (Vec2{384, 334.4f}));
    EXPECT_NEAR(screen->moreButton()->position().x, 675, 1e-3);
    EXPECT_NEAR(screen->moreButton()->position().y, 344.4f, 1e-3);
    EXPECT_EQ(screen->loadingBar()->position(), (Vec2{191, 366}));
    EXPECT_EQ(screen->sponsorButton()->position(), (Vec2{100, 354.4f}));
}

TEST_F(LoadingTest, TheStripPutsTheLeastPlayedLevelsInTheFirstSlots) {
    setPlays(*store_, {3, 0, 3, 1, 0, 0, 2});
    open();
    const Order order = {2, 5, 6, 4, 7, 1, 3};
    // The slots are 230 apart from 200 on: slot 3 is 200 + 3 * 230 = 890.
    const float slotX[7] = {200, 430, 660, 890, 1120, 1350, 1580};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen->levelStrip().buttons[order[i] - 1]->position(), (Vec2{slotX[i], 160}));
    }
    // Played levels carry no "new" tag.
    for (int n = 1; n <= 7; ++n) {
        const Node* tag = screen->levelStrip().buttons[n - 1]->children().front();
        EXPECT_EQ(tag->isVisible(), n == 2 || n == 5 || n == 6) << n;
    }
}

TEST_F(LoadingTest, TheBarWaitsTwoSecondsThenGainsOnePercentATenthOfASecond) {
    open();
    wait(1.9);
    EXPECT_FLOAT_EQ(screen->loadingBar()->percentage(), 0);
    EXPECT_EQ(screen->percentageLabel()->getString(), "0%");
    // 7.1 seconds in all, less the 2 of waiting, make 51 steps of a tenth.
    wait(0.1 + 5.1);
    EXPECT_FLOAT_EQ(screen->loadingBar()->percentage(), 51);
    // While the bar runs, the number is padded to three places, hence the leading space; the label
    // before the first step has none.
    EXPECT_EQ(screen->percentageLabel()->getString(), " 51%");
    wait(4.9);
    EXPECT_FLOAT_EQ(screen->loadingBar()->percentage(), 100);
    EXPECT_EQ(screen->percentageLabel()->getString(), "100%");
    EXPECT_TRUE(screen->percentageLabel()->isVisible());
    // The full bar shows 100% for one more step before both labels go.
    wait(0.1);
    EXPECT_FALSE(screen->percentageLabel()->isVisible());
    EXPECT_FALSE(screen->loadingLabel()->isVisible());
}

TEST_F(LoadingTest, AFullBarOpensTheLevelWithAOneSecondFadeAndCountsThePlay) {
    ScopedLevelScenes levels;
    open();
    // Set once the screen exists, so the level is the one LEVELNO names when the bar is done, not
    // when the screen was made.
    LEVELNO = 3;
    adLines_.clear();
    wait(12.5);
    EXPECT_TRUE(replaces.empty());
    wait(0.2);
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(replaces[0].first, "MiniTreatment");
    EXPECT_FLOAT_EQ(replaces[0].second, 1.0f);
    EXPECT_EQ(levels.openedLevel(3), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay3", 0), 1);
    EXPECT_EQ(LevelValue[3], 1);
    EXPECT_EQ(firstOf(adLines_, 4),
              (std::vector<std::string>{"Orvane::hideRectangleBanner", "Orvane::showBannerAdsTop",
                                        "Orvane::hideIconAd 0 1024 0 0",
                                        "OrvaneNativeJNI::hideNativeAds"}));
}

TEST_F(LoadingTest, TheReviewIsAskedOnceAt51PercentOnlyOnLaterLaunches) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        open();
        RateUsManage = later;
        adLines_.clear();
        // At 7.1 seconds the bar has just come to 51 and nothing is asked yet; the request comes
        // with the following step.
        wait(2.0 + 5.1);
        EXPECT_EQ(countAd("AdSponsor::RateGame"), 0);
        wait(0.1);
        EXPECT_EQ(countAd("AdSponsor::RateGame"), later ? 1 : 0);
        // Runs past the end of the bar to show that the request is not repeated.
        wait(6);
        EXPECT_EQ(countAd("AdSponsor::RateGame"), later ? 1 : 0);
    }
}

TEST_F(LoadingTest, AStripButtonStartsItsLevelAtOnceAndTheBarOpensNothingAfterwards) {
    ScopedLevelScenes levels;
    // The level the bar would open if the strip were left alone.
    LEVELNO = 2;
    open();
    open_check = 1;
    wait(3);
    adLines_.clear();
    tapLevel(3);
    EXPECT_EQ(LEVELNO, 3);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(store_->getInteger("LevelPlay3", 0), 1);
    EXPECT_EQ(
        firstOf(adLines_, 5),
        (std::vector<std::string>{"Orvane::showInterstitialAds", "Orvane::hideIconAd 0 1024 0 0",
                                  "Orvane::hideRectangleBanner", "Orvane::showBannerAdsTop",
                                  "OrvaneNativeJNI::hideNativeAds"}));
    ASSERT_EQ(replaces.size(), 1u);
    // A strip level comes without a fade, unlike the one-second fade after a full bar.
    EXPECT_FLOAT_EQ(replaces[0].second, 0);
    // 18 seconds in all, well past the 12.7 the bar needs. A bar still running would open a second
    // level and count a play for level 2.
    wait(15);
    EXPECT_EQ(levels.openedTotal(), 1);
    EXPECT_EQ(levels.openedLevel(3), 1);
    EXPECT_EQ(store_->getInteger("LevelPlay2", 0), 0);
}

TEST_F(LoadingTest, MoreOpensThePageAndTheSponsorButtonHasAOneSecondGuard) {
    open();
    wait(0.5);
    takeSounds();
    adLines_.clear();
    tapNode(screen->moreButton());
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::showMoreApps"}));
    EXPECT_TRUE(takeSounds().empty());

    adLines_.clear();
    tapNode(screen->sponsorButton());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"tapbutton.mp3"}));
    // Half a second after the first tap the button is still guarded, so the second adds no ad. The
    // third comes 1.1 seconds after the first and is let through.
    wait(0.5);
    tapNode(screen->sponsorButton());
    EXPECT_EQ(countAd("AdSponsor::showSponsorAds"), 1);
    wait(0.6);
    tapNode(screen->sponsorButton());
    EXPECT_EQ(countAd("AdSponsor::showSponsorAds"), 2);
}

TEST_F(LoadingTest, AFullBarForALevelWithoutASceneGoesBackToLevelSelectionAndCountsNothing) {
    ScopedLevelScenes levels;
    replaceScreen(levelSceneClass(4), nullptr);
    // Level 4 has lost its scene class, while 9 and 0 lie outside the seven levels; all three must
    // end the same way.
    for (const int level : {4, 9, 0}) {
        SCOPED_TRACE(level);
        // Emptied by hand, or the replacement of the case before would be counted again.
        replaces.clear();
        open();
        LEVELNO = level;
        wait(14);
        ASSERT_EQ(replaces.size(), 1u);
        EXPECT_EQ(replaces[0].first, "LevelScreen_New");
        EXPECT_FLOAT_EQ(replaces[0].second, 1.0f);
        EXPECT_EQ(levels.openedTotal(), 0);
        // With -1 as the default, the answer -1 means that the key was never written. A default of
        // 0 could not tell that from a stored zero.
        EXPECT_EQ(store_->getInteger(game::testing::levelPlayKey(level), -1), -1);
    }
}
