/*
 * Runs the title screen and checks the ad calls made on creation, the moving title and Play
 * button, and what a tap on each button leads to. open() starts the scene and then clears the
 * scene and sound logs, so a test sees what happens after the opening. Scene changes and their
 * fades arrive through the Director's observer; reading the sounds empties their log, so tests
 * drain it before the step they measure. Play arrives late, so tests that press it wait first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "menus/main_screen.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::ScopedScreen;

namespace {
class TitleTest : public GameTest {
  protected:
    // The layer pointer is taken before the scene moves into start(); the move passes on
    // ownership, not the nodes, so title stays valid while the scene lives. The observer is set
    // after start(), so the opening itself is not counted.
    void open() {
        auto scene = main_screen::createScene();
        title = static_cast<main_screen*>(scene->children().front());
        start(std::move(scene));
        sceneEvents_.clear();
        Director::instance().setSceneObserver([this](const SceneEvent& e) {
            sceneEvents_.push_back("replace " + e.className);
            fades.push_back(e.fade);
        });
        takeSounds();
    }
    int replaces() const { return static_cast<int>(sceneEvents_.size()); }

    ScopedScreen patients{"character_selection"};
    main_screen* title = nullptr;
    std::vector<float> fades;
};
}  // namespace

TEST_F(TitleTest, CreationHidesTheOtherAdsAndAsksForTheIconAd) {
    struct Case {
        const char* iconAnswer;
        const char* lastCall;
        // The hidden badge stands 2000 units further along both axes: 94 + 2000 = 2094 and 777 +
        // 2000 = 2777.
        Vec2 badge;
    } cases[] = {
        {"YES", "Orvane::showIconAd 44 186 100 100", {94, 777}},
        {"NO", "Orvane::hideIconAd 0 1024 0 0", {2094, 2777}},
        {"", "Orvane::hideIconAd 0 1024 0 0", {2094, 2777}},
    };
    for (const auto& c : cases) {
        // Run by hand for each answer, inside the pair the framework runs itself. The answer must
        // be set before createScene(), which asks the host while it builds.
        SetUp();
        adLines_.clear();
        host_->answer("isIconLoaded", c.iconAnswer);
        auto scene = main_screen::createScene();
        auto* layer = static_cast<main_screen*>(scene->children().front());
        EXPECT_EQ(adLines_, (std::vector<std::string>{
                                "Orvane::hideBannerAds", "Orvane::hideIconAd 0 1024 0 0",
                                "Orvane::hideRectangleBanner", "Orvane::removeOrvaneRewardListener",
                                "Orvane::isIconADLoaded", c.lastCall}))
            << c.iconAnswer;
        EXPECT_EQ(layer->iconAdBadge()->position(), c.badge) << c.iconAnswer;
        TearDown();
    }
}

TEST_F(TitleTest, PlaySlidesInAfterHalfASecondWithItsSoundAndThenPulses) {
    open();
    tick(28);  // 0.48 s
    EXPECT_EQ(title->playButton()->position(), (Vec2{-200, 173.1f}));
    EXPECT_TRUE(takeSounds().empty());
    tick(2);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"panel_come.mp3"}));
    wait(0.5);
    EXPECT_NEAR(title->playButton()->position().x, 394.8f, 1e-3);
    float high = 0;
    for (int i = 0; i < 60; ++i) {
        tick();
        high = std::max(high, title->playButton()->scale());
    }
    EXPECT_NEAR(high, 1.1f, 1e-3);
}

TEST_F(TitleTest, TitleBlinksBetween170And255) {
    open();
    int low = 255, high = 0;
    for (int i = 0; i < 90; ++i) {
        tick();
        low = std::min<int>(low, title->title()->opacity());
        high = std::max<int>(high, title->title()->opacity());
    }
    EXPECT_EQ(low, 170);
    EXPECT_EQ(high, 255);
}

// Play still waits at x = -200, so its landing place is empty. Opacity 255 and a visible left gate
// mark an unpressed Play; a press gives 254 and hides the gate.
TEST_F(TitleTest, TappingWherePlayWillLandDuringItsFirstHalfSecondHitsNothing) {
    open();
    tap(394.8f, 173.1f);
    wait(0.3);
    EXPECT_EQ(replaces(), 0);
    EXPECT_EQ(title->playButton()->opacity(), 255);
    EXPECT_TRUE(title->leftGate()->isVisible());
}

TEST_F(TitleTest, PlayIsAcceptedOnceAndFadesOverToPatientSelectionInOneSecond) {
    open();
    wait(1.2);
    adLines_.clear();
    takeSounds();
    tap(394.8f, 173.1f);
    tap(394.8f, 173.1f);
    wait(1.5);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace character_selection"}));
    EXPECT_EQ(fades, (std::vector<float>{1.0f}));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"bring2.mp3"}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::hideIconAd 0 1024 0 0"}));
}

TEST_F(TitleTest, PlayHidesTheLeftGateAndMarksItselfPressed) {
    open();
    wait(1.2);
    tap(394.8f, 173.1f);
    EXPECT_FALSE(title->leftGate()->isVisible());
    EXPECT_EQ(title->playButton()->opacity(), 254);
}

TEST_F(TitleTest, SponsorButtonCallsTheHostOncePerSecondAtMost) {
    open();
    wait(0.6);
    takeSounds();
    tap(678, 72);
    EXPECT_EQ(countAd("AdSponsor::showSponsorAds"), 1);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"tapbutton.mp3"}));
    // An ignored tap must not restart the second: taps fall at about 0, 0.5 and 1.0 s, and the
    // third counts although the refused one was only half a second before.
    wait(0.5);
    tap(678, 72);
    EXPECT_EQ(countAd("AdSponsor::showSponsorAds"), 1);
    EXPECT_TRUE(takeSounds().empty()) << "an ignored tap is silent";
    wait(0.5);
    tap(678, 72);
    EXPECT_EQ(countAd("AdSponsor::showSponsorAds"), 2);
}

TEST_F(TitleTest, MoreOpensTheMoreGamesPageEveryTap) {
    open();
    tap(66, 49.6f);
    tap(66, 49.6f);
    EXPECT_EQ(countAd("Orvane::showMoreApps"), 2);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3", "button_touch.mp3"}));
    EXPECT_EQ(replaces(), 0);
}

TEST_F(TitleTest, TheSponsorButtonIsDrawnAtHalfScaleAboveTheScene) {
    open();
    EXPECT_EQ(title->sponsorButton()->position(), (Vec2{678, 72}));
    EXPECT_EQ(title->sponsorButton()->scale(), 0.5f);
    EXPECT_EQ(title->sponsorButton()->localZOrder(), 12);
    EXPECT_EQ(title->moreButton()->localZOrder(), 10);
    EXPECT_EQ(title->iconAdBadge()->localZOrder(), 50);
}

TEST_F(TitleTest, TheBackKeyDoesNothingHere) {
    open();
    back();
    wait(0.5);
    EXPECT_FALSE(Director::instance().hasEnded());
    EXPECT_EQ(replaces(), 0);
}

TEST_F(TitleTest, TwoTapsOnPlayInTheSameFrameStartOneFade) {
    open();
    wait(1.2);
    takeSounds();
    // Both presses go in without a tick between them, so the second must be refused by what the
    // first set at once, not by a later frame.
    for (int i = 0; i < 2; ++i) {
        down(394.8f, 173.1f);
        up(394.8f, 173.1f);
    }
    wait(1.5);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace character_selection"}));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"bring2.mp3"}));
}
