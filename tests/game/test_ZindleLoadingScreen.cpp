/*
 * Plays the splash screen frame by frame and checks its run: the logo words flying in and
 * flipping, the bar counting to 100, and the change to the title scene. A test that uses `splash`
 * calls open() first, which builds the scene and keeps a pointer to the layer inside it. tick()
 * and wait() then move time on, while runUntil() also records the frame and the number of ad polls
 * at each count, and gaps() turns those frames into tick lengths. Answers set on host_ decide how
 * fast the bar runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "core/KeyValueStore.h"
#include "menus/ZindleLoadingScreen.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::ScopedScreen;

namespace {
// Two minutes at 60 frames a second, so a bar that stops moving cannot hang a test. The slowest
// full run needs about 150 frames of logo and 100 × 36 of loading, 3750 in all.
constexpr int kMaxFrames = 60 * 120;

class SplashTest : public GameTest {
  protected:
    void open() {
        auto scene = ZindleLoadingScreen::createScene();
        // The pointer is taken before the scene is moved away. It does not own the layer, so it is
        // good only while that scene lives.
        splash = static_cast<ZindleLoadingScreen*>(scene->children().front());
        start(std::move(scene));
        // Lines and events logged while the scene was starting are dropped, so the tests count
        // only what comes after.
        adLines_.clear();
        sceneEvents_.clear();
    }
    // Ticks until the bar shows `count` or the title has been asked for;
    // the frame of each count is kept.
    void runUntil(int count) {
        for (int f = 0; f < kMaxFrames && sceneEvents_.empty() && splash->tickCount() < count;
             ++f) {
            const int before = splash->tickCount();
            tick();
            // One entry is added for each frame that changed the count; with steps of one, index n
            // - 1 belongs to count n.
            if (splash->tickCount() != before) {
                countFrames.push_back(static_cast<int>(Director::instance().frameCount()));
                pollsAtCount.push_back(countAd("Orvane::isInterstitalADLoaded"));
            }
        }
    }
    std::vector<int> gaps(size_t from, size_t to) const {
        std::vector<int> out;
        // A gap needs an earlier count to measure from, so gaps(0, 30) gives 29 values. `to` is
        // cut to what was recorded.
        for (size_t i = from + 1; i < to && i < countFrames.size(); ++i)
            out.push_back(countFrames[i] - countFrames[i - 1]);
        return out;
    }

    ScopedScreen title{"main_screen"};
    ZindleLoadingScreen* splash = nullptr;
    std::vector<int> countFrames;
    std::vector<int> pollsAtCount;
};
}  // namespace

TEST_F(SplashTest, LogoWordsFlyInAndTheBarFrameSlidesIn) {
    {
        // A splash that has not run a single frame shows the starting places, all of them beside
        // the screen.
        ZindleLoadingScreen fresh;
        EXPECT_EQ(fresh.barFrame()->position(), (Vec2{-384, 346}));
        EXPECT_EQ(fresh.logoWord(0)->position(), (Vec2{-230, 603}));
        EXPECT_EQ(fresh.logoWord(1)->position(), (Vec2{1530, 603}));
        EXPECT_EQ(fresh.logoWord(2)->position(), (Vec2{-371, 470}));
    }
    open();                                                         // one frame in
    // Frames add up from open()'s one: 1 + 26 = 27 frames is 0.45 s, and 9 more make 36, which is
    // 0.6 s.
    tick(26);                                                       // 0.45 s
    EXPECT_EQ(splash->logoWord(1)->position(), (Vec2{1530, 603}));  // still waiting its turn
    tick(9);                                                        // 0.6 s
    EXPECT_NEAR(splash->logoWord(0)->position().x, 230, 1e-3);
    EXPECT_NEAR(splash->barFrame()->position().x, 384, 1e-3);
    tick(60);  // 1.6 s
    EXPECT_NEAR(splash->logoWord(1)->position().x, 530, 1e-3);
    EXPECT_NEAR(splash->logoWord(2)->position().x, 371, 1e-3);
    tick(24);  // 2.0 s: the words are halfway through their flip, flat on their x axis
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(splash->logoWord(i)->scaleX(), 0, 1e-3) << i;
        EXPECT_NEAR(splash->logoWord(i)->scaleY(), 1, 1e-3) << i;
    }
    tick(30);  // 2.5 s: flipped back
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(splash->logoWord(i)->scaleX(), 1, 1e-3) << i;
}

TEST_F(SplashTest, TheWordsFoldTogetherOnlyOnceTheLastHasLanded) {
    open();    // one frame in
    tick(89);  // 1.5 s
    EXPECT_NEAR(splash->logoWord(2)->position().x, 371, 1e-3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(splash->logoWord(i)->scaleX(), 1, 1e-3) << i;
    wait(0.25);
    const float folding = splash->logoWord(0)->scaleX();
    // 1.75 s is halfway through a fold that runs from 1.5 s to 2.0 s. The wide band leaves the
    // exact easing open.
    EXPECT_GT(folding, 0.1f);
    EXPECT_LT(folding, 0.9f);
    for (int i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(splash->logoWord(i)->scaleX(), folding) << i;
}

TEST_F(SplashTest, LoadingStartsAtTheEndOfTheFirstFlipAndShowsTheCount) {
    open();
    EXPECT_EQ(splash->countLabel()->scale(), 0);
    wait(2.5);
    EXPECT_EQ(splash->tickCount(), 0);
    EXPECT_EQ(countAd("Orvane::isInterstitalADLoaded"), 0);
    runUntil(1);
    EXPECT_EQ(splash->tickCount(), 1);
    // One tick is one percent, so 100 ticks fill the bar.
    EXPECT_FLOAT_EQ(splash->loadingBar()->percentage(), 1);
    EXPECT_EQ(splash->countLabel()->getString(), "1");
    EXPECT_EQ(splash->countLabel()->scale(), 1);
    EXPECT_EQ(countAd("Orvane::isInterstitalADLoaded"), 0);  // first poll a second in
}

TEST_F(SplashTest, BarTicksSlowlyUntilTheInterstitialIsReadyThenFast) {
    open();
    runUntil(30);
    ASSERT_EQ(splash->tickCount(), 30);
    // The answer changes while the bar is running, so the splash has to notice it at a later poll.
    host_->answer("isLoadinterstitialAd", "YES");
    runUntil(100);
    ASSERT_EQ(countFrames.size(), 100U);
    // 0.6 s a tick (36 frames) before the answer, 0.05 s (3 frames) after it.
    for (int g : gaps(0, 30)) EXPECT_EQ(g, 36);
    // Index 30 is count 31, the first one after the answer changed.
    size_t firstFast = 30;
    while (firstFast < countFrames.size() &&
           countFrames[firstFast] - countFrames[firstFast - 1] != 3)
        ++firstFast;
    EXPECT_LE(firstFast, 32U);  // the next poll comes within a second
    for (int g : gaps(firstFast, 100)) EXPECT_EQ(g, 3);
    // Once the answer is YES nobody asks again.
    EXPECT_EQ(pollsAtCount[firstFast], pollsAtCount[99]);
    // Polling that went on would have shown above: from index 32 to 99 there are 67 ticks of 3
    // frames, 201 frames or more than three polls' time.
    EXPECT_GT(pollsAtCount[firstFast], pollsAtCount[29]);
    wait(0.1);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace main_screen"}));
}

TEST_F(SplashTest, AnAnswerOtherThanYesKeepsTheBarSlow) {
    open();
    host_->answer("isLoadinterstitialAd", "yes");
    runUntil(100);
    for (int g : gaps(0, countFrames.size())) EXPECT_EQ(g, 36);
    // 2.5 s of logo, then 100 ticks of 0.6 s.
    EXPECT_NEAR(Director::instance().totalTime(), 62.5, 0.05);
}

TEST_F(SplashTest, WithoutAnInterstitialTheSplashEndsAfterAMinuteOfLoading) {
    open();
    // With open()'s frame this reaches about 62.32 s, just short of the 62.5 s a slow run takes;
    // the next wait passes it.
    wait(62.3);
    EXPECT_TRUE(sceneEvents_.empty());
    wait(0.4);
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"replace main_screen"}));
}

TEST_F(SplashTest, AFullBarCallsTheAppOpenHookThenRecordsTheLaunchThenOpensTheTitle) {
    struct Case {
        bool startedBefore;
        bool rateUs;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // Set-up and tear-down are run by hand so that each case starts from its own state.
        SetUp();
        // Stored before the observer is attached, so this write does not appear in `writes`.
        if (c.startedBefore) store_->setBool("FirstTimeRateUs", true);
        std::vector<std::string> writes;
        store_->setWriteObserver([&](const std::string& key, const std::string& value) {
            writes.push_back(key + "=" + value);
        });
        host_->answer("isLoadinterstitialAd", "YES");
        std::vector<float> fades;
        // This observer must go on filling sceneEvents_, because runUntil() stops on it.
        Director::instance().setSceneObserver([&](const SceneEvent& e) {
            if (e.kind == SceneEvent::Kind::Replace) fades.push_back(e.fade);
            sceneEvents_.push_back("replace " + e.className);
        });
        open();
        runUntil(100);
        EXPECT_EQ(RateUsManage, c.rateUs) << c.startedBefore;
        EXPECT_TRUE(store_->getBool("FirstTimeRateUs", false));
        EXPECT_EQ(writes, c.startedBefore ? std::vector<std::string>{}
                                          : std::vector<std::string>{"FirstTimeRateUs=true"});
        // Being last in the log shows that no other ad call followed the hook.
        EXPECT_EQ(adLines_.back(), "AdSponsor::AppOpenMethod");
        EXPECT_EQ(countAd("AdSponsor::AppOpenMethod"), 1);
        wait(1);
        EXPECT_EQ(fades, (std::vector<float>{0}));
        EXPECT_EQ(countAd("AdSponsor::AppOpenMethod"), 1);
        TearDown();
    }
}

TEST_F(SplashTest, CreationRemovesTheRewardListenerAndSqueezesUnderTheBannerEverySecond) {
    Device_Resosultion_Height = 1024;
    host_->answer("bannerHeight", "0");
    open();
    EXPECT_EQ(splash->scaleY(), 1);
    host_->answer("bannerHeight", "128");
    wait(1.05);
    // 1 - 128 / 1024 = 0.875. The anchor on the bottom edge keeps that edge in place, so the room
    // opens at the top.
    EXPECT_NEAR(splash->scaleY(), 1 - 128.0f / 1024, 1e-5);
    EXPECT_EQ(splash->anchorPoint(), (Vec2{0.5f, 0}));
    EXPECT_EQ(orvaneRewardListener, nullptr);
}

TEST_F(SplashTest, AnyKeyReleasedEndsTheApplication) {
    for (KeyCode key : {KeyCode::Back, KeyCode::Other}) {
        SetUp();
        open();
        // The press alone must do nothing; the release is what ends the application.
        Director::instance().key(key, true);
        EXPECT_FALSE(Director::instance().hasEnded());
        Director::instance().key(key, false);
        EXPECT_TRUE(Director::instance().hasEnded());
        TearDown();
    }
}

TEST_F(SplashTest, LogoPicturesAreSettings) {
    // A copy, because zindleLogoPictures() hands out the shared settings themselves. They are
    // changed before open() and put back at the end, or later tests would see the other picture.
    const ZindleLogoPictures saved = zindleLogoPictures();
    zindleLogoPictures().words[1] = "OtherStudio.png";
    open();
    EXPECT_EQ(splash->logoWord(1)->picture(), "OtherStudio.png");
    EXPECT_EQ(splash->logoWord(0)->picture(), saved.words[0]);
    zindleLogoPictures() = saved;
}
