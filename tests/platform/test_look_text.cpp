// Words and symbols for painted pictures through SDL2_ttf: captions in a
// bold face as white ink, and colour emoji from the one bitmap size Noto
// Color Emoji carries, scaled by the look's canvas.
#include <gtest/gtest.h>

#include "core/AssetCatalog.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace sdl {
namespace {

bool anyColour(const eng::RgbaImage& img) {
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        if (img.pixels[i + 3] > 128 &&
            (img.pixels[i] != img.pixels[i + 1] || img.pixels[i + 1] != img.pixels[i + 2]))
            return true;
    return false;
}

TEST(LookText, CaptionIsWhiteInkAboutTheAskedHeight) {
    TtfTextRasterizer text(eng::AssetCatalog::defaultAssetRoot());
    const eng::RgbaImage img = text.caption("Play", 48);
    ASSERT_FALSE(img.empty());
    EXPECT_GE(img.height, 40);
    EXPECT_LE(img.height, 70);
    EXPECT_GT(img.width, img.height);
    EXPECT_FALSE(anyColour(img));
    EXPECT_TRUE(text.caption("", 48).empty());
}

TEST(LookText, EmojiComeInColourWhenTheFontIsInstalled) {
    if (TtfTextRasterizer::emojiFont().empty())
        GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    TtfTextRasterizer text(eng::AssetCatalog::defaultAssetRoot());
    const eng::RgbaImage hand = text.symbol("\xF0\x9F\x91\x86", 60);  // pointing hand
    ASSERT_FALSE(hand.empty());
    EXPECT_GT(hand.height, 100);  // the font's own strike; the canvas scales it
    EXPECT_TRUE(anyColour(hand));
    // Plain letters are no emoji: the look falls back to its shape.
    EXPECT_TRUE(text.symbol("A", 60).empty());
}

}  // namespace
}  // namespace sdl
