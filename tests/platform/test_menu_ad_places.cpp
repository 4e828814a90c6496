// The simulated ads sit where they hide nothing a child needs: on the menus
// that show them, no button's painted picture lies under the native ad box
// or the rectangle banner, except the card that keeps its space for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "../game/MenuMoments.h"
#include "../game/PaintedBounds.h"
#include "AdOverlay.h"
#include "shell/GameState.h"
#include "ui/Button.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::Moment;
using game::testing::PaintedBounds;

namespace {

constexpr Size kFrame{768, 1024};  // the window at the design size: pixels are points

// The ad boxes each menu screen asks for.
std::vector<Rect> adsShownOn(const std::string& screen) {
    if (screen == "character_selection" || screen == "LevelScreen_New" || screen == "Loading_AD")
        return {AdOverlay::nativeAdBox(kFrame)};
    if (screen == "Exit_PopUp_Ad_View") return {AdOverlay::rectangleBannerBox(1, kFrame)};
    return {};
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() &&
           outer.maxX() >= inner.maxX() && outer.maxY() >= inner.maxY();
}

void buttonsUnder(const Node& node, const Rect& ad, PaintedBounds& bounds,
                  std::vector<std::string>& out) {
    if (const auto* b = dynamic_cast<const ui::Button*>(&node))
        if (auto r = bounds.shown(*b); r && r->intersects(ad) && !contains(*r, ad))
            out.push_back(b->picture());
    for (const Node* child : node.children()) buttonsUnder(*child, ad, bounds, out);
}

class MenuAdPlaces : public GameTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(MenuAdPlaces, CoverNoButton) {
    LockManage = true;
    start(createScreen(GetParam().screen));
    GetParam().play();
    PaintedBounds bounds;
    for (const Rect& ad : adsShownOn(GetParam().screen)) {
        EXPECT_TRUE(contains(PaintedBounds::kScreen, ad));
        std::vector<std::string> covered;
        buttonsUnder(*Director::instance().runningScene(), ad, bounds, covered);
        EXPECT_EQ(covered, std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuAdPlaces, ::testing::ValuesIn(game::testing::kMenuMoments),
                         game::testing::momentName);

}  // namespace
