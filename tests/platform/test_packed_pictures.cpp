// Pictures on shared pages are cut down to the part that shows; drawn, they
// must land exactly where and as the whole picture on a texture of its own
// did, however they are placed, turned, mirrored, scaled or cut short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GlesFixture.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRendering.h"

namespace eng::testing {
namespace {

constexpr int kW = 60, kH = 44;

// A picture of kW × kH, see-through but for a box whose left, top, right and
// bottom margins are given; inside it a colour ramp with soft alpha, so
// filtering at every edge and every partial alpha shows.
std::vector<uint8_t> marginPicture(int left, int top, int right, int bottom) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kW) * kH * 4, 0);
    for (int y = top; y < kH - bottom; ++y)
        for (int x = left; x < kW - right; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kW + x) * 4];
            p[0] = static_cast<uint8_t>(40 + x * 3);
            p[1] = static_cast<uint8_t>(220 - y * 4);
            p[2] = static_cast<uint8_t>((x * y) % 200 + 30);
            p[3] = static_cast<uint8_t>(std::min(255, 90 + ((x + y) % 7) * 30));
        }
    return rgba;
}

struct Margins {
    const char* name;
    int left, top, right, bottom;
};

struct Placing {
    const char* name;
    float rotation, scaleX, scaleY;
    float partFraction;  // of the picture's height, from its bottom (a progress bar)
};

class PackedPictures : public GlesTest {
  protected:
    Texture textureOf(void* handle, const char* name) {
        Texture t;
        t.name = name;
        t.size = {kW, kH};
        t.kind = Texture::Placeholder;
        t.handle = handle;
        return t;
    }

    std::vector<uint8_t> draw(const Texture& t, const Placing& p) {
        renderer->setEnabled(true);
        renderer->beginFrame({kWidth, kHeight});
        const AffineTransform world = AffineTransform::translation(200.3f, 300.6f) *
                                      AffineTransform::rotationDegrees(p.rotation) *
                                      AffineTransform::scaling(p.scaleX, p.scaleY);
        const Rect part{0, 0, kW, kH * p.partFraction};
        renderer->drawSprite(t, world, part, {255, 255, 255, 230});
        renderer->endFrame();
        renderer->setEnabled(false);
        return renderer->readPixels();
    }
};

TEST_F(PackedPictures, ATrimmedPictureDrawsWhereAndAsTheWholeOneDid) {
    const Margins margins[] = {
        {"none", 0, 0, 0, 0},         {"left", 17, 0, 0, 0},  {"top", 0, 13, 0, 0},
        {"right", 0, 0, 21, 0},       {"bottom", 0, 0, 0, 9}, {"all", 7, 5, 11, 3},
        {"a sliver", 30, 20, 29, 23},
    };
    const Placing placings[] = {
        {"upright", 0, 1, 1, 1},       {"turned", 33, 1, 1, 1},     {"mirrored", 0, -1, 1, 1},
        {"flipped", 0, 1, -1, 1},      {"grown", 0, 3.7f, 3.7f, 1}, {"shrunk", 12, 0.45f, 0.6f, 1},
        {"cut short", 0, 2, 2, 0.55f},
    };
    for (const Margins& m : margins) {
        const std::vector<uint8_t> rgba = marginPicture(m.left, m.top, m.right, m.bottom);
        void* whole = renderer->createTexture(kW, kH, rgba.data(), false);
        void* packed = renderer->createTexture(kW, kH, rgba.data());
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(packed, nullptr);
        const Texture wholeT = textureOf(whole, "whole"), packedT = textureOf(packed, "packed");
        for (const Placing& p : placings) {
            const std::vector<uint8_t> expected = draw(wholeT, p);
            const std::vector<uint8_t> actual = draw(packedT, p);
            ASSERT_EQ(expected.size(), actual.size());
            int worst = 0;
            std::size_t drawn = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                worst = std::max(worst, std::abs(expected[i] - actual[i]));
                if (i % 4 != 3 && expected[i] != 0) ++drawn;
            }
            EXPECT_GT(drawn, 0u) << m.name << " / " << p.name << ": nothing was drawn";
            // Texture coordinates on a page differ in their last bits, which
            // moves a filtered sample by at most one step.
            EXPECT_LE(worst, 1) << m.name << " / " << p.name;
        }
        renderer->releaseTexture(whole);
        renderer->releaseTexture(packed);
    }
}

TEST_F(PackedPictures, PicturesShareAPageAndThePageGoesWithTheLastOfThem) {
    const std::vector<uint8_t> a = marginPicture(10, 4, 2, 8), b = marginPicture(0, 0, 30, 0);
    void* first = renderer->createTexture(kW, kH, a.data());
    void* second = renderer->createTexture(kW, kH, b.data());
    EXPECT_EQ(renderer->picturePages(), 1);
    const Texture t1 = textureOf(first, "first"), t2 = textureOf(second, "second");
    renderer->setEnabled(true);
    renderer->beginFrame({kWidth, kHeight});
    for (int i = 0; i < 5; ++i) {
        renderer->drawSprite(t1, AffineTransform::translation(i * 70.0f, 100), {0, 0, kW, kH},
                             {255, 255, 255, 255});
        renderer->drawSprite(t2, AffineTransform::translation(i * 70.0f, 200), {0, 0, kW, kH},
                             {255, 255, 255, 255});
    }
    renderer->endFrame();
    renderer->setEnabled(false);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().quads, 10);
    renderer->releaseTexture(first);
    EXPECT_EQ(renderer->picturePages(), 1);
    renderer->releaseTexture(second);
    EXPECT_EQ(renderer->picturePages(), 0);
}

TEST_F(PackedPictures, APictureWithNothingToShowTakesNoRoomAndDrawsNothing) {
    const std::vector<uint8_t> clear(static_cast<size_t>(kW) * kH * 4, 0);
    void* handle = renderer->createTexture(kW, kH, clear.data());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(renderer->picturePages(), 0);
    renderer->setEnabled(true);
    renderer->beginFrame({kWidth, kHeight});
    renderer->drawSprite(textureOf(handle, "clear"), AffineTransform::identity(), {0, 0, kW, kH},
                         {255, 255, 255, 255});
    renderer->endFrame();
    renderer->setEnabled(false);
    EXPECT_EQ(renderer->stats().quads, 0);
    renderer->releaseTexture(handle);
}

TEST(ShelfPacking, AShortBlockGoesUnderTheLowestShelfItFitsAndResetsKeepTheTop) {
    ShelfPacker packer(100, 100, 0);
    const auto tall = packer.allocate(40, 30);  // shelf 1: 30 high
    const auto low = packer.allocate(70, 10);   // no room beside: shelf 2, 10 high
    const auto small = packer.allocate(20, 8);  // fits beside the low one, not the tall
    const auto mid = packer.allocate(30, 20);   // only the tall shelf has the height
    ASSERT_TRUE(tall && low && small && mid);
    EXPECT_EQ(low->y, 30);
    EXPECT_EQ(small->y, 30);
    EXPECT_EQ(small->x, 70);
    EXPECT_EQ(mid->y, 0);
    EXPECT_EQ(mid->x, 40);
    EXPECT_FALSE(packer.allocate(101, 5));
    EXPECT_EQ(packer.usedRows(), 40);
    packer.resetBelow(30);
    EXPECT_EQ(packer.usedRows(), 30);
    const auto again = packer.allocate(100, 60);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->y, 30);
    EXPECT_FALSE(packer.allocate(100, 20));  // full to the bottom
}

// A studio file dropped in beside the stand-ins: it is what is drawn, and it
// goes on the same page as the painted pictures around it.
TEST_F(PackedPictures, AStudioFileBesideAStandInWinsAndSharesItsPage) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("dentist_packed_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "looks");
    {
        std::vector<uint8_t> green(40 * 30 * 4, 255);
        for (size_t i = 0; i < green.size(); i += 4) green[i] = 10, green[i + 2] = 10;
        ASSERT_TRUE(sdl::writePng((dir / "Studio.png").string(), 40, 30, green.data()));
    }
    std::FILE* f = std::fopen((dir / "looks/looks.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("Studio.png dot #ff0000\nPainted.png dot #2040ff\n", f);
    std::fclose(f);

    Director& d = Director::instance();
    d.assetCatalog().setAssetRoot(dir);
    d.assetCatalog().loadText("Studio.png 40 30\nPainted.png 80 60\n", "test");
    sdl::loadImagesWith(d.textureCache(), *renderer,
                        looks::standInLooks(dir, renderer->textRasterizer()));
    const Texture* studio = d.textureCache().get("Studio.png");
    const Texture* painted = d.textureCache().get("Painted.png");
    EXPECT_EQ(studio->kind, Texture::Image);
    EXPECT_EQ(painted->kind, Texture::Placeholder);
    ASSERT_NE(studio->handle, nullptr);
    // The director's cache paints ahead: the stand-in waits until drawn.
    EXPECT_EQ(painted->handle, nullptr);

    auto s = Sprite::create("Studio.png");
    s->setPosition({100, 100});
    add(std::move(s));
    auto p = Sprite::create("Painted.png");
    p->setPosition({300, 100});
    add(std::move(p));
    render();
    EXPECT_NE(painted->handle, nullptr);
    EXPECT_EQ(renderer->picturePages(), 1);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_TRUE(near(at(100, 100), {10, 255, 10, 255}, 2));  // the file, not the red dot
    const Rgba blue = at(300, 100);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 80);
    d.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace eng::testing
