// Real picture files drawn the right way up, and which font a label gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "GlesFixture.h"
#include "PngFiles.h"
#include "core/AssetCatalog.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"
#include "looks/StandInLooks.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRendering.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace eng::testing {
namespace {

namespace fs = std::filesystem;

// Gives back an empty folder that exists. The process id in the name keeps test programs running
// side by side apart, and clearing the path first drops what an earlier run with the same id left
// behind. The caller removes the folder when done.
fs::path scratch(const std::string& name) {
    const fs::path d =
        fs::temp_directory_path() / ("dentist_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// 40 × 60: the top half red, the bottom half blue.
void writeTwoTone(const fs::path& file) {
    // Filled with 255 so that every pixel is opaque; the loop sets only red, green and blue.
    std::vector<uint8_t> rgba(40 * 60 * 4, 255);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x) {
            // Rows follow one another, four bytes a pixel: x 0, y 30 is pixel 1200, so byte 4800,
            // the first blue one.
            uint8_t* p = &rgba[static_cast<size_t>(y * 40 + x) * 4];
            p[0] = y < 30 ? 230 : 20;
            p[1] = 20;
            p[2] = y < 30 ? 20 : 230;
        }
    // A failed ASSERT leaves only this helper; the calling SetUp carries on with the failure
    // recorded.
    ASSERT_TRUE(sdl::writePng(file.string(), 40, 60, rgba.data()));
}

class RenderPicture : public GlesTest {
  protected:
    void SetUp() override {
        // Comes first because the lines below dereference the renderer, which is null until the
        // fixture is set up.
        GlesTest::SetUp();
        dir = scratch("pictures");
        writeTwoTone(dir / "two_tone.png");
        Director& d = Director::instance();
        d.assetCatalog().setAssetRoot(dir);
        sdl::loadImagesWith(d.textureCache(), *renderer,
                            looks::standInLooks(dir, renderer->textRasterizer()));
    }
    void TearDown() override {
        GlesTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(RenderPicture, ImageFileIsDrawnUprightAtItsOwnSize) {
    Sprite* s = add(Sprite::create("two_tone.png"));
    // Checked before any pixel, since a placeholder standing in for the file would make the
    // colours below meaningless.
    ASSERT_EQ(s->texture()->kind, Texture::Image);
    EXPECT_EQ(s->contentSize(), (Size{40, 60}));
    s->setPosition(200, 200);  // covers 180 … 220 across, 170 … 230 up
    render();
    // Design y grows upwards, so 220 lies in the top half and 180 in the bottom one. The third
    // point, x 225, is 5 past the right edge and shows the bare background.
    EXPECT_TRUE(near(at(200, 220), {230, 20, 20, 255}));
    EXPECT_TRUE(near(at(200, 180), {20, 20, 230, 255}));
    EXPECT_TRUE(near(at(225, 200), {0, 0, 0, 255}));
}

TEST_F(RenderPicture, FlippedUpsideDownByNegativeScale) {
    Sprite* s = add(Sprite::create("two_tone.png"));
    s->setPosition(200, 200);
    // Mirrors the picture about its centre, so it covers the same area and the same two points
    // swap colours.
    s->setScaleY(-1);
    render();
    EXPECT_TRUE(near(at(200, 220), {20, 20, 230, 255}));
    EXPECT_TRUE(near(at(200, 180), {230, 20, 20, 255}));
}

TEST_F(RenderPicture, AFileThatIsNoPictureFallsBackToThePlaceholder) {
    std::ofstream(dir / "den_Next.png") << "not a png";
    Sprite* s = add(Sprite::create("den_Next.png"));  // 88 × 88 in the catalog
    EXPECT_EQ(s->texture()->kind, Texture::Placeholder);
    s->setPosition(300, 300);
    render();
    // At 88 × 88 around (300, 300) the placeholder reaches up to 344, so this point is inside it.
    EXPECT_TRUE(near(at(300, 330), fillOf("den_Next.png")));
}

// The drawn game and the headless one go by one rule.
TEST_F(RenderPicture, APictureThatDoesNotDecodeIsAPlaceholderHereAsHeadless) {
    TextureCache& cache = Director::instance().textureCache();
    for (const auto& broken : brokenPictures()) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the cache reads it.
        std::ofstream(dir / "den_Next.png", std::ios::binary) << broken.bytes;
        // Each round reuses one file name; without this the cache could answer with the texture of
        // the round before.
        cache.removeAll();
        const Texture* texture = cache.get("den_Next.png");
        EXPECT_EQ(texture->kind, Texture::Placeholder) << broken.what;
        EXPECT_EQ(texture->size, Size(88, 88)) << broken.what;
        HeadlessImageLoader headless;
        EXPECT_EQ(headless.probe(dir / "den_Next.png"), std::nullopt) << broken.what;
    }
    // A good picture under the same name: 16 × 8 rather than 88 × 88 shows that the size now comes
    // from the file.
    std::ofstream(dir / "den_Next.png", std::ios::binary) << pngFile(16, 8);
    cache.removeAll();
    EXPECT_EQ(cache.get("den_Next.png")->kind, Texture::Image);
    EXPECT_EQ(cache.get("den_Next.png")->size, Size(16, 8));
}

TEST(FontChoice, TheGamesOwnFontFirstThenArialThenDejaVu) {
    const fs::path dir = scratch("fonts");
    sdl::TtfTextRasterizer bare(dir);
    // The folder is still empty, so the font asked for cannot be found there and the last choice
    // is what comes back.
    const fs::path fallback = bare.resolve("fonts/arial.ttf");
    ASSERT_FALSE(fallback.empty()) << "no DejaVu Sans on this machine";
    EXPECT_EQ(fallback.filename(), "DejaVuSans.ttf");

    fs::create_directories(dir / "fonts");
    // Both files are copies of one font, so only the path returned tells which was chosen.
    fs::copy_file(fallback, dir / "fonts" / "arial.ttf");
    fs::copy_file(fallback, dir / "fonts" / "Marker.ttf");
    sdl::TtfTextRasterizer withFonts(dir);
    EXPECT_EQ(withFonts.resolve(""), dir / "fonts" / "arial.ttf");
    EXPECT_EQ(withFonts.resolve("fonts/no_such.ttf"), dir / "fonts" / "arial.ttf");
    EXPECT_EQ(withFonts.resolve("Marker.ttf"), dir / "fonts" / "Marker.ttf");
    EXPECT_EQ(withFonts.resolve("fonts/Marker.ttf"), dir / "fonts" / "Marker.ttf");
    // Names that reach outside the asset folder are not followed.
    EXPECT_EQ(withFonts.resolve("../" + dir.filename().string() + "/fonts/Marker.ttf"),
              dir / "fonts" / "arial.ttf");
    fs::remove_all(dir);
}

// Both names lead to files that exist but hold no font, so finding a file is not enough: the
// rasterizer has to move on when opening fails. A bitmap with a size shows that some later font
// drew the text.
TEST(FontChoice, AFontFileThatWillNotOpenFallsBackToTheNextFont) {
    const fs::path dir = scratch("broken_fonts");
    fs::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts" / "arial.ttf") << "not a font";
    std::ofstream(dir / "fonts" / "Marker.ttf") << "nor this";
    sdl::TtfTextRasterizer rasterizer(dir);
    for (const char* font : {"", "Marker.ttf"}) {
        const TextBitmap b = rasterizer.rasterize("Hello", font, 24, TextAlign::Center);
        EXPECT_GT(b.width, 0) << font;
        EXPECT_GT(b.height, 0) << font;
    }
    fs::remove_all(dir);
}

// SDL_ttf is started and shut down for the whole process, so the end of one rasterizer must not
// take the library away from another still in use.
TEST(FontChoice, TwoRasterizersCanComeAndGoInAnyOrder) {
    auto first = std::make_unique<sdl::TtfTextRasterizer>(AssetCatalog::defaultAssetRoot());
    auto second = std::make_unique<sdl::TtfTextRasterizer>(AssetCatalog::defaultAssetRoot());
    first.reset();
    const TextBitmap b = second->rasterize("Hello", "", 24, TextAlign::Center);
    EXPECT_GT(b.width, 0);
    EXPECT_GT(b.height, 0);
}

}  // namespace
}  // namespace eng::testing
