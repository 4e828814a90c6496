// Every level opened from every chooser with the real scenes: level
// selection, the loading screen's strip, the level pop-up and the exit
// pop-up each land in that level's first scene, alone on the stack, with
// its panel in place and the layer squeezed under the banner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LevelStandIns.h"
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelScreen_New.h"
#include "menus/Loading_AD.h"
#include "menus/PlayArea_NewScreen.h"
#include "shell/TreatmentScene.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::runningLayer;

namespace {

constexpr int kBannerPixels = 100;

class LevelChooserTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        host_->answer("bannerHeight", std::to_string(kBannerPixels));
    }
};

const char* const kChooserNames[] = {"level selection", "loading strip", "level pop-up",
                                     "exit pop-up"};

class EveryChooser : public LevelChooserTest, public ::testing::WithParamInterface<int> {
  protected:
    // The chooser's own handler is called with its real button: which button
    // sits where, and touches reaching it, are the choosers' own tests.
    void openFrom(int chooser, int level) {
        const auto ended = ui::ButtonEvent::Ended;
        switch (chooser) {
            case 0: {
                start(LevelScreen_New::createScene());
                tick();
                auto* s = runningLayer<LevelScreen_New>();
                ASSERT_NE(s, nullptr);
                s->OnButtonClick(s->levelButton(level), ended);
                break;
            }
            case 1: {
                start(Loading_AD::createScene());
                tick();
                auto* s = runningLayer<Loading_AD>();
                ASSERT_NE(s, nullptr);
                s->OnButtonClick(s->levelStrip().buttons[level - 1], ended);
                break;
            }
            case 2: {
                start(createLevelScene(level % 7 + 1));
                tick();
                tap(160, 963);  // the panel's Play Games button
                tick();
                auto* s = runningLayer<PlayArea_NewScreen>();
                ASSERT_NE(s, nullptr);
                s->OnButtonClick(s->levelButton(level), ended);
                break;
            }
            default: {
                start(createLevelScene(level % 7 + 1));
                wait(1.6);  // the panel's keys come alive
                back();
                tick();
                auto* s = runningLayer<Exit_PopUp_Ad_View>();
                ASSERT_NE(s, nullptr);
                s->OnButtonClick(s->levelStrip().buttons[level - 1], ended);
                break;
            }
        }
    }
};

}  // namespace

TEST_P(EveryChooser, OpensEveryLevelsFirstSceneWithItsPanelUnderTheBanner) {
    const char* chooser = kChooserNames[GetParam()];
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(std::string(chooser) + ", level " + std::to_string(level));
        TearDown();
        SetUp();
        ASSERT_TRUE(levelHasScene(level));
        openFrom(GetParam(), level);
        ASSERT_TRUE(waitFor(levelSceneClass(level), 3.0)) << "running " << runningClass();
        tick(2);
        EXPECT_EQ(LEVELNO, level);
        EXPECT_EQ(Director::instance().sceneStackDepth(), 1u);

        auto* scene = runningLayer<TreatmentScene>();
        ASSERT_NE(scene, nullptr);
        coin_panal* panel = scene->panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parent(), scene);
        EXPECT_EQ(panel->localZOrder(), 100);
        ASSERT_NE(scene->table().panelSlot, nullptr);
        EXPECT_EQ(*scene->table().panelSlot, panel);
        EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f - kBannerPixels / Device_Resosultion_Height);
        // Starting a level from any chooser counts one play of it.
        EXPECT_EQ(store_->getInteger(game::testing::levelPlayKey(level), 0), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Choosers, EveryChooser, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = kChooserNames[info.param];
                             for (char& c : name)
                                 if (c == ' ' || c == '-') c = '_';
                             return name;
                         });
