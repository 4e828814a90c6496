// Every caption a menu screen shows fits inside its picture: the words and
// symbols a look paints lie wholly on the shape they are written on, never
// over its edge or beyond it. The menu moments are a table; a level screen is
// one more row of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../game/GameFixture.h"
#include "../game/MenuMoments.h"
#include "../game/PaintedBounds.h"
#include "core/AssetCatalog.h"
#include "core/ProgressTimer.h"
#include "core/Sprite.h"
#include "looks/LookBook.h"
#include "looks/LookPainter.h"
#include "platform/sdl/TtfTextRasterizer.h"
#include "shell/GameState.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::Moment;
using game::testing::PaintedBounds;

namespace {

// Pixels of the words: where the picture painted with its words differs from
// the picture painted without them. Returns how many of them do not lie on
// the shape (where the wordless picture is not mostly opaque).
struct Ink {
    int pixels = 0;
    int offShape = 0;
};

Ink captionInk(const looks::Look& look, const std::string& name, Size points,
               TextRasterizer& text) {
    const RgbaImage with = looks::paintLook(look, name, points, 1, &text);
    const RgbaImage without = looks::paintLook(look, name, points, 1, nullptr);
    Ink ink;
    for (size_t i = 0; i + 3 < with.pixels.size(); i += 4) {
        int change = 0;
        for (size_t c = 0; c < 4; ++c)
            change += std::abs(with.pixels[i + c] - without.pixels[i + c]);
        if (change < 48) continue;
        ++ink.pixels;
        if (without.pixels[i + 3] < 200) ++ink.offShape;
    }
    return ink;
}

void collect(const Node& node, PaintedBounds& bounds,
             std::map<std::string, std::pair<std::string, Size>>& out) {
    std::string picture;
    if (const auto* s = dynamic_cast<const Sprite*>(&node); s && bounds.shown(*s))
        picture = s->picture();
    // A heading that wipes in is a progress timer over its picture.
    if (const auto* p = dynamic_cast<const ProgressTimer*>(&node); p && p->isVisible())
        picture = p->picture();
    if (!picture.empty())
        out[picture + "@" + std::to_string(node.contentSize().width) + "x" +
            std::to_string(node.contentSize().height)] = {picture, node.contentSize()};
    for (const Node* child : node.children()) collect(*child, bounds, out);
}

class MenuCaptions : public GameTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(MenuCaptions, FitInsideTheirPictures) {
    LockManage = true;
    start(createScreen(GetParam().screen));
    GetParam().play();
    PaintedBounds bounds;
    std::map<std::string, std::pair<std::string, Size>> shown;
    collect(*Director::instance().runningScene(), bounds, shown);
    ASSERT_FALSE(shown.empty());

    sdl::TtfTextRasterizer text(AssetCatalog::defaultAssetRoot());
    ASSERT_TRUE(text.ok());
    looks::LookBook book;
    book.loadDirectory(AssetCatalog::defaultAssetRoot() / "looks");
    std::vector<std::string> spilling;
    for (const auto& [key, picture] : shown) {
        const auto& [name, size] = picture;
        const looks::Look* look = book.find(name);
        if (!look) continue;
        const Ink ink = captionInk(*look, name, size, text);
        if (ink.offShape > 0)
            spilling.push_back(name + ": " + std::to_string(ink.offShape) + " of " +
                               std::to_string(ink.pixels) + " pixels off the shape");
    }
    EXPECT_EQ(spilling, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuCaptions, ::testing::ValuesIn(game::testing::kMenuMoments),
                         game::testing::momentName);

// The check finds words written past a round button's edge.
TEST(MenuCaptionCheck, FindsWordsWiderThanTheirRoundButton) {
    sdl::TtfTextRasterizer text(AssetCatalog::defaultAssetRoot());
    ASSERT_TRUE(text.ok());
    looks::LookBook book;
    book.loadText("wide.png roundbutton #ff9f2e caption=Levels\n", "test");
    const Ink ink = captionInk(*book.find("wide.png"), "wide.png", {88, 88}, text);
    EXPECT_GT(ink.pixels, 0);
    EXPECT_GT(ink.offShape, 0);
}

}  // namespace
