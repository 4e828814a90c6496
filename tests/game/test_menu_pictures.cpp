/*
 * Opens three menu screens by name, lets each run for three seconds, then walks its node tree and
 * gathers the picture names the nodes carry. The names are held against a list the screen must
 * show and against the asset catalog, so a picture left out fails the test as much as one that
 * cannot be found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/ProgressTimer.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"

using namespace eng;
using game::testing::GameTest;

namespace {
class MenuPicturesTest : public GameTest {};

// Goes depth first, a parent before its children. Names are added without regard to duplicates or
// visibility, so a hidden node's picture is tested too.
void collectPictures(const Node* node, std::vector<std::string>& out) {
    if (auto* s = dynamic_cast<const Sprite*>(node)) out.push_back(s->picture());
    if (auto* p = dynamic_cast<const ProgressTimer*>(node)) out.push_back(p->picture());
    for (const Node* child : node->children()) collectPictures(child, out);
}
}  // namespace

// Every picture the first three screens show resolves, and each one names at
// least the pictures its layout is built from.
TEST_F(MenuPicturesTest, EveryPictureTheScreensNameIsInTheCatalog) {
    struct Case {
        const char* screen;
        std::vector<std::string> mustShow;
    } cases[] = {
        {"ZindleLoadingScreen",
         {"Loadingbg.png", "Zindle_Logo_Word1.png", "Zindle_Logo_Word2.png",
          "Zindle_Logo_Word3.png", "progress_bar_down.png", "progress_bar_up.png"}},
        {"main_screen",
         {"Bacground-Back-Side.png", "Gate-Left.png", "Background-Up-Side.png", "Gate-Right.png",
          "Open-Button.png", "Title.png", "Play.png", "More.png", "Ad_icon.png",
          "YoutubeButton.png"}},
        {"character_selection",
         {"Level-screen_BG.png", "Select-Character.png", "Level-1.png", "Level-2.png",
          "Level-3.png", "Level-4.png", "video-btn.png", "BA_BG_BlackLock.png",
          "CharacterPopUpAd.png", "close-button_CP.png"}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Set after SetUp() and before the screen is built, so it already holds while the screen
        // lays itself out.
        LockManage = true;
        start(createScreen(c.screen));
        wait(3);
        std::vector<std::string> shown;
        collectPictures(Director::instance().runningScene(), shown);
        // Without this list a screen that built no pictures at all would pass, since the loop over
        // shown would have nothing to check.
        for (const auto& picture : c.mustShow) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), picture), shown.end())
                << c.screen << " " << picture;
            EXPECT_TRUE(Director::instance().assetCatalog().contains(picture)) << picture;
        }
        for (const auto& picture : shown)
            EXPECT_TRUE(Director::instance().assetCatalog().contains(picture))
                << c.screen << " " << picture;
        EXPECT_EQ(Director::instance().textureCache().missingCount(), 0u) << c.screen;
        TearDown();
    }
}
