// Painting the stand-in looks: the image's size, transparency where the real
// picture would be see-through, the bold outline, mirrored pairs, the number
// a picture's name carries, and the game's fill painting only for loaders
// that take pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/AssetCatalog.h"
#include "core/TextureCache.h"
#include "looks/LookCanvas.h"
#include "looks/LookPainter.h"
#include "looks/StandInLooks.h"

namespace looks {
namespace {

using namespace eng;

// Paints hand-made looks with paintLook and probes single pixels of the result, then follows the
// same painting through a TextureCache. The first tests need no files: look() builds the rule, the
// picture's name and size go in beside it, and pixel() reads the image at a fraction of its width
// and height. The LookTextures tests write a rule file to a temporary folder, hand the cache a
// loader that counts its calls, and judge from the counts and the texture's handle whether
// anything was painted.
struct Px {
    int r, g, b, a;
};

// Positions are fractions, so one probe fits any image size. Row 0 is the top. A fraction of 1
// would land one past the end, so it is held to the last pixel: in a width of 100, 0.5 reads
// column 50 and 1.0 reads column 99.
Px pixel(const RgbaImage& img, float fx, float fy) {
    const int x = std::min(img.width - 1, static_cast<int>(fx * img.width));
    const int y = std::min(img.height - 1, static_cast<int>(fy * img.height));
    const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// With no colours given the painter falls back on its own, so a test names colours only when it
// checks them.
Look look(std::string shape, std::vector<Color4B> colours = {}) {
    Look l;
    l.shape = std::move(shape);
    l.colours = std::move(colours);
    return l;
}

TEST(LookPainter, ImageHasTheCatalogSizeTimesThePixelsAPoint) {
    const RgbaImage one = paintLook(look("tooth"), "New-Teeth-1.png", {80, 100}, 1, nullptr);
    EXPECT_EQ(one.width, 80);
    EXPECT_EQ(one.height, 100);
    const RgbaImage two = paintLook(look("tooth"), "New-Teeth-1.png", {80, 100}, 2, nullptr);
    EXPECT_EQ(two.width, 160);
    EXPECT_EQ(two.height, 200);
    // A screen-sized picture never passes the cap, and keeps its shape.
    const RgbaImage big = paintLook(look("room"), "Background.png", {768, 1024}, 2, nullptr);
    // At two pixels a point this would be 1536 by 2048. The longer side is held to the cap and the
    // width follows at three quarters of it.
    EXPECT_EQ(big.height, kMaxLookPixels);
    EXPECT_EQ(big.width, kMaxLookPixels * 768 / 1024);
}

TEST(LookPainter, RoundShapesAreTransparentOutsideAndOpaqueInside) {
    for (const char* shape : {"tooth", "germ", "bubble", "close", "star"}) {
        const RgbaImage img = paintLook(look(shape), "x.png", {100, 100}, 1, nullptr);
        EXPECT_EQ(pixel(img, 0.01f, 0.01f).a, 0) << shape;
        // The bound is low so that a shape with a translucent body passes too.
        EXPECT_GT(pixel(img, 0.5f, 0.55f).a, 60) << shape;
    }
}

TEST(LookPainter, OutlineIsDarkAndTheFillIsTheLooksColour) {
    const RgbaImage img =
        paintLook(look("dot", {{250, 40, 40, 255}}), "x.png", {100, 100}, 1, nullptr);
    const Px middle = pixel(img, 0.5f, 0.5f);
    // An exact match means that no shine or shading may reach the centre of a dot.
    EXPECT_EQ(middle.r, 250);
    EXPECT_EQ(middle.g, 40);
    const RgbaImage button = paintLook(look("button"), "x.png", {200, 100}, 1, nullptr);
    // About three pixels below the top edge, inside the outline: the three channels together must
    // stay under 200 out of 765, yet be fully opaque.
    const Px edge = pixel(button, 0.5f, 0.03f);
    EXPECT_LT(edge.r + edge.g + edge.b, 200);
    EXPECT_EQ(edge.a, 255);
}

TEST(LookPainter, HairLeavesTheFaceSeeThrough) {
    const RgbaImage img = paintLook(look("hair"), "ch_1_brushing_Hair.png", {660, 520}, 1, nullptr);
    EXPECT_GT(pixel(img, 0.5f, 0.1f).a, 200);  // the crown
    EXPECT_EQ(pixel(img, 0.5f, 0.6f).a, 0);    // the face beneath
    // Left of the centre and lower down, so the opening has to be wider than a slit along the
    // middle.
    EXPECT_EQ(pixel(img, 0.35f, 0.8f).a, 0);
}

TEST(LookPainter, BackdropIsTranslucentAllOver) {
    const RgbaImage img =
        paintLook(look("shade", {{0, 0, 0, 160}}), "bg.png", {768, 1024}, 1, nullptr);
    // The first probe is the very corner pixel, so the shade can have neither rounded corners nor
    // an outline, and its alpha must come through unchanged.
    for (float f : {0.0f, 0.5f, 0.99f}) EXPECT_EQ(pixel(img, f, f).a, 160);
}

TEST(LookPainter, FlipMirrorsTheShape) {
    Look left = look("brow");
    Look right = left;
    right.flip = true;
    const RgbaImage a = paintLook(left, "x.png", {100, 40}, 1, nullptr);
    const RgbaImage b = paintLook(right, "x.png", {100, 40}, 1, nullptr);
    // Column x mirrors to 99 - x in a picture 100 wide: column 10 pairs with 89, not 90. The extra
    // 0.01 takes off that one pixel.
    for (float fx : {0.1f, 0.3f, 0.6f})
        for (float fy : {0.3f, 0.6f}) EXPECT_EQ(pixel(a, fx, fy).a, pixel(b, 1 - fx - 0.01f, fy).a);
}

TEST(LookPainter, AnUnknownShapeOrAZeroSizeDrawsNothingAndNeverFails) {
    const RgbaImage img = paintLook(look("no-such-shape"), "x.png", {40, 40}, 1, nullptr);
    EXPECT_EQ(img.width, 40);
    for (size_t i = 3; i < img.pixels.size(); i += 4) ASSERT_EQ(img.pixels[i], 0);
    const RgbaImage empty = paintLook(look("tooth"), "x.png", {0, 0}, 1, nullptr);
    // An empty size still gives an image one pixel wide rather than one without pixels.
    EXPECT_EQ(empty.width, 1);
}

TEST(LookPainter, FramesOfOneAnimationShareTheirShapeAndColours) {
    // The "new" tag's three frames: the same ribbon, only its shine moves.
    Look tag = look("tag", {{240, 60, 70, 255}});
    // The look is the same for both calls; only the number in the name tells the painter which
    // frame to draw.
    const RgbaImage f1 = paintLook(tag, "new_tag_1.png", {100, 56}, 1, nullptr);
    const RgbaImage f2 = paintLook(tag, "new_tag_2.png", {100, 56}, 1, nullptr);
    int differing = 0, covered = 0;
    for (size_t i = 0; i < f1.pixels.size(); i += 4) {
        covered += f1.pixels[i + 3] > 0;
        // Compares alpha and red only. Some pixels must differ, or the tag would not move, but
        // fewer than a fifth of those the first frame covers.
        differing += f1.pixels[i + 3] != f2.pixels[i + 3] || f1.pixels[i] != f2.pixels[i];
    }
    EXPECT_GT(differing, 0);
    EXPECT_LT(differing, covered / 5);
}

TEST(PictureNumber, IsTheFirstRunOfDigits) {
    EXPECT_EQ(pictureNumber("Level-12.png"), 12);
    EXPECT_EQ(pictureNumber("ch_3_brushing_Hair.png"), 3);
    EXPECT_EQ(pictureNumber("Play.png"), 0);
    // Eleven digits would overflow an int, so the number stops at 999999.
    EXPECT_EQ(pictureNumber("x99999999999.png"), 999999);
}

// A loader that takes painted pixels, as the renderer's does, and reads a
// picture file's size from its PNG header.
class PaintTakingLoader : public ImageLoader {
  public:
    // The 24 bytes hold the PNG signature, the first chunk's length and type, and the width and
    // height. Passing on gcount rather than 24 keeps a short or missing file from being read as a
    // full header of zeros.
    std::optional<Size> probe(const std::filesystem::path& file) override {
        std::ifstream in(file, std::ios::binary);
        std::string header(24, '\0');
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
        return readPngSize(std::string_view(header.data(), static_cast<size_t>(in.gcount())));
    }
    void* load(const std::filesystem::path&) override { return nullptr; }
    bool takesPixels() const override { return true; }
    // The address of the counter serves as a handle that is not null. Nothing is allocated, so
    // release only has to count.
    void* loadPixels(const RgbaImage& image) override {
        ++painted;
        lastWidth = image.width;
        return &painted;
    }
    void release(void*) override { ++released; }
    int painted = 0, released = 0, lastWidth = 0;
};

class LookTextures : public ::testing::Test {
  protected:
    void SetUp() override {
        // ctest runs each test in a process of its own, side by side: the
        // folder is the process's own.
        root = std::filesystem::temp_directory_path() /
               ("dentist_look_textures_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "looks");
        // Three pictures for three cases: Tooth.png has a drawn look, Panel.png the named panel,
        // and Plain.png is in the catalog without any rule.
        std::ofstream(root / "looks/looks.txt") << "Tooth.png tooth\nPanel.png panel-named\n";
        catalog = std::make_unique<AssetCatalog>(root);
        catalog->loadText("Tooth.png 80 100\nPanel.png 50 50\nPlain.png 20 20\n", "test");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    // Held by pointer because the catalog needs the folder, which is known only once SetUp has
    // run.
    std::unique_ptr<AssetCatalog> catalog;
};

TEST_F(LookTextures, APictureWithALookIsPaintedOnceForALoaderThatTakesPixels) {
    auto owned = std::make_unique<PaintTakingLoader>();
    // The plain pointer is taken before ownership moves to the cache, and is good for reading the
    // counts only while the cache keeps the loader.
    PaintTakingLoader* loader = owned.get();
    TextureCache cache(*catalog);
    cache.setImageLoader(std::move(owned), standInLooks(root, nullptr));
    const Texture* t = cache.get("Tooth.png");
    // A painted look still counts as a placeholder; only its handle tells it from the renderer's
    // panel.
    EXPECT_EQ(t->kind, Texture::Placeholder);
    EXPECT_NE(t->handle, nullptr);
    EXPECT_EQ(t->size, Size(80, 100));
    EXPECT_EQ(loader->lastWidth, 80);
    cache.get("Tooth.png");
    EXPECT_EQ(loader->painted, 1);
    // The named panel and a picture without a look keep the renderer's panel.
    EXPECT_EQ(cache.get("Panel.png")->handle, nullptr);
    EXPECT_EQ(cache.get("Plain.png")->handle, nullptr);
    EXPECT_EQ(loader->painted, 1);
    cache.removeAll();
    // Three textures were fetched but only one has a handle, so the two with null handles must not
    // reach release.
    EXPECT_EQ(loader->released, 1);
}

TEST_F(LookTextures, HeadlessLoadersPaintNothingAndARealFileWins) {
    TextureCache headless(*catalog);
    headless.setImageLoader(nullptr, standInLooks(root, nullptr));
    EXPECT_EQ(headless.get("Tooth.png")->handle, nullptr);
    EXPECT_EQ(headless.get("Tooth.png")->kind, Texture::Placeholder);

    // A valid PNG header by the picture's name: the studio's file.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08", 24);
    // The length of 24 is given because the literal holds zero bytes, at which it would otherwise
    // be cut off. Its last eight bytes are the width, 0x10 or 16, and the height, 8.
    std::ofstream(root / "Tooth.png", std::ios::binary) << png;
    auto owned = std::make_unique<PaintTakingLoader>();
    PaintTakingLoader* loader = owned.get();
    TextureCache cache(*catalog);
    cache.setImageLoader(std::move(owned), standInLooks(root, nullptr));
    // This loader's load returns null, so the kind follows from the file being found and not from
    // a decoded picture.
    EXPECT_EQ(cache.get("Tooth.png")->kind, Texture::Image);
    EXPECT_EQ(cache.get("Tooth.png")->size, Size(16, 8));
    EXPECT_EQ(loader->painted, 0);
}

}  // namespace
}  // namespace looks
