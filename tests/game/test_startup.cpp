/*
 * Checks what happens around the levels: the launch and the pause of the app, the banner squeezing
 * a layer, the mapping of design points, the reset of the game-wide variables and the table of
 * level scenes. The fixture records ad calls, scene changes and audio calls, and the tests compare
 * those records as text, so order counts as well as content. The banner code divides by the screen
 * height that the launch stores, so tests of a squeezed layer launch first; one test leaves the
 * launch out on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "shell/AppDelegate.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

using namespace eng;
using game::testing::GameTest;

namespace {
class PhoneTest : public GameTest {
  protected:
    // A height of 1920 is the divisor in the banner cases below.
    Size windowSize() const override { return {1080, 1920}; }
};

// Turns the recorded calls into lines of text, so a whole sequence can be compared at once and a
// failure prints readable calls.
std::vector<std::string> describe(const std::vector<AudioCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(traceLine(c));
    return out;
}
}  // namespace

TEST_F(PhoneTest, LaunchStepsRunInOrderAndTheSplashComesFirst) {
    // The splash has to be available before the launch, because the launch itself runs it as the
    // first scene.
    game::testing::ScopedScreen splash("ZindleLoadingScreen");
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    Director& d = Director::instance();
    EXPECT_TRUE(d.hasView());
    EXPECT_FALSE(d.displayStats());
    EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Device_Resosultion_Height, 1920);
    // The window is 1080 x 1920, yet the scenes see 768 x 1024: the launch sets the design
    // resolution, while Device_Resosultion_Height keeps the real height.
    EXPECT_EQ(d.winSize(), (Size{768, 1024}));
    EXPECT_EQ(adLines_, (std::vector<std::string>{"Orvane::showBannerAdsTop"}));
    EXPECT_EQ(sceneEvents_, (std::vector<std::string>{"run ZindleLoadingScreen"}));
    EXPECT_EQ(describe(audio_->calls()),
              (std::vector<std::string>{"music play background5.mp3 loop", "music volume 0.5",
                                        "effect volume 1"}));
    const auto attrs = AppDelegate::initGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_FALSE(attrs.multisampling);
}

TEST_F(PhoneTest, BackgroundStopsTheFrameLoopAndForegroundStartsItAgain) {
    app_->launch(false);
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
}

// The scale is 1 - height / 1920, so "160" gives about 0.917. Leading blanks and trailing letters
// are tolerated: " 50px" counts as 50. Empty or wordy answers, and heights that would leave
// nothing of the layer, keep the scale at 1; 1919 is the tallest banner still accepted.
TEST_F(PhoneTest, BannerSqueezesTheLayerOnceTowardsItsBottomEdge) {
    app_->launch(false);
    struct Case {
        const char* answer;
        float scaleY;
    } cases[] = {{"160", 1 - 160.0f / 1920},  {"", 1},     {"abc", 1},
                 {" 50px", 1 - 50.0f / 1920}, {"1920", 1}, {"99999999999", 1},
                 {"1919", 1 - 1919.0f / 1920}};
    for (const auto& c : cases) {
        Layer layer;
        host_->answer("bannerHeight", c.answer);
        AppDelegate::GetBannerHeight(&layer);
        EXPECT_NEAR(layer.scaleY(), c.scaleY, 1e-5) << c.answer;
        // The anchor moves to the middle of the bottom edge even when the answer is refused, so a
        // later squeeze also keeps that edge in place.
        EXPECT_EQ(layer.anchorPoint(), (Vec2{0.5f, 0})) << c.answer;
        EXPECT_FLOAT_EQ(layer.scaleX(), 1);
        // Once squeezed, later calls leave the layer alone.
        host_->answer("bannerHeight", "400");
        const float before = layer.scaleY();
        AppDelegate::GetBannerHeight(&layer);
        // A scale other than 1 is the sign that the layer was squeezed already. Where the first
        // answer was refused the scale is still 1, the 400 may then take effect, and there is
        // nothing to compare.
        if (before != 1) {
            EXPECT_FLOAT_EQ(layer.scaleY(), before) << c.answer;
        }
    }
}

TEST_F(PhoneTest, BannerCheckRestartsStoppedMusicAtALowerVolume) {
    app_->launch(false);
    audio_->stopBackgroundMusic();
    audio_->clearCalls();
    Layer layer;
    AppDelegate::GetBannerHeight(&layer);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(describe(audio_->calls()),
              (std::vector<std::string>{"music play background5.mp3 loop", "music volume 0.4",
                                        "effect volume 1"}));
    audio_->clearCalls();
    AppDelegate::GetBannerHeight(&layer);
    EXPECT_TRUE(audio_->calls().empty());
}

// The stored height is still 0 here, and dividing 160 by it would give an infinite scale.
TEST_F(GameTest, BannerWithoutAKnownScreenHeightLeavesTheLayerWhole) {
    Layer layer;
    host_->answer("bannerHeight", "160");
    AppDelegate::GetBannerHeight(&layer);  // before launch: no screen height yet
    EXPECT_FLOAT_EQ(layer.scaleY(), 1);
    EXPECT_TRUE(std::isfinite(layer.scaleY()));
}

TEST_F(GameTest, DesignPointsFollowTheWindowSizeTheEngineReports) {
    struct Case {
        Size frame;
        bool designSet;
        Vec2 mapped;
        float scale;
    } cases[] = {
        {{1080, 1920}, true, {384, 512}, 1},
        {{1920, 1080}, true, {384, 512}, 1},
        {{1536, 2048}, false, {768, 1024}, 2},
        {{2048, 1536}, false, {768, 1024}, 2},
    };
    for (const auto& c : cases) {
        Director& d = Director::instance();
        // A design resolution set by one case would otherwise carry over into the cases that test
        // without one.
        d.reset();
        d.setFrameSize(c.frame);
        if (c.designSet) d.setDesignResolutionExactFit({768, 1024});
        const Vec2 p = design::point(384, 512);
        // Without a design resolution the window size is used, shorter side first: 2048 x 1536
        // gives 1536 / 768 = 2, so {384, 512} becomes {768, 1024}.
        EXPECT_NEAR(p.x, c.mapped.x, 1e-3);
        EXPECT_NEAR(p.y, c.mapped.y, 1e-3);
        EXPECT_NEAR(design::scale(), c.scale, 1e-5);
        // The last two arguments are added after scaling and are not scaled themselves: at factor
        // 2 the x becomes 768 - 10 = 758.
        const Vec2 shifted = design::point(384, 512, -10, 180);
        EXPECT_NEAR(shifted.x, c.mapped.x - 10, 1e-3);
        EXPECT_NEAR(shifted.y, c.mapped.y + 180, 1e-3);
    }
}

// Each variable is first given a value different from its start, so one that the reset forgets
// shows up. Not every start value is 0: charactermanage, CharacterLock[1] and paste_extern go back
// to 1.
TEST_F(GameTest, ResetPutsEveryGameWideVariableBack) {
    LEVELNO = 5;
    LevelValue[3] = 9;
    charactermanage = 4;
    CharacterLock[3] = 1;
    paste_extern = 3;
    LockManage = true;
    RateUsManage = true;
    open_check = 1;
    Device_Resosultion_Height = 800;
    // Only a pointer that is not null is needed. It leads to no coin_panal, so the reset may clear
    // it but must not follow it.
    coinPanal_braces_view = reinterpret_cast<coin_panal*>(this);
    resetGameState();
    EXPECT_EQ(LEVELNO, 0);
    EXPECT_EQ(LevelValue[3], 0);
    EXPECT_EQ(charactermanage, 1);
    EXPECT_EQ(CharacterLock[0], 0);
    EXPECT_EQ(CharacterLock[1], 1);
    EXPECT_EQ(CharacterLock[3], 0);
    EXPECT_EQ(paste_extern, 1);
    EXPECT_FALSE(LockManage);
    EXPECT_FALSE(RateUsManage);
    EXPECT_EQ(open_check, 0);
    EXPECT_FLOAT_EQ(Device_Resosultion_Height, 0);
    EXPECT_EQ(coinPanal_braces_view, nullptr);
}

TEST_F(GameTest, LevelMappingNamesTheSceneOfEveryLevelAndOpensOnlyBuiltOnes) {
    // The null at index 0 lets the level number, which starts at 1, serve as the index.
    const char* expected[] = {nullptr,      "teeth_bonding",      "braces_view",
                              "root_canel", "tooth_paste_making", "toung_clean",
                              "TonsilView", "ClinicCleaning"};
    for (int level = 1; level <= 7; ++level) EXPECT_STREQ(levelSceneClass(level), expected[level]);
    for (int level : {0, 8, -1, 100}) {
        EXPECT_EQ(levelSceneClass(level), nullptr);
        EXPECT_EQ(createLevelScene(level), nullptr);
    }
    game::testing::ScopedScreen braces("braces_view");
    auto scene = createLevelScene(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "braces_view");
}
