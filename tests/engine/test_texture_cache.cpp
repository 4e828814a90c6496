/*
 * Writes small PNG files into a temporary asset root and checks which sizes, kinds, ids and
 * handles the PNG size reader and the texture cache give back. The fixture makes a new root and a
 * three-picture catalog for each test, and each test then builds its own cache on that catalog.
 * The loaders and the fill handed to a cache become its property, so they report through
 * references to logs and vectors held by the test. Those must be declared before the cache: locals
 * die in reverse order, and a dying cache still releases handles into the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PngFiles.h"
#include "core/AssetCatalog.h"
#include "core/TextureCache.h"

namespace fs = std::filesystem;
using eng::testing::pngFile;

namespace {

// The cast keeps the low eight bits of each shifted value, so 300 (0x12c) is appended as 00 00 01
// 2c.
void appendBigEndian32(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

// The checksum PNG puts after each chunk, worked out a bit at a time without a table. Going
// through uint8_t matters where char is signed: a byte such as 0x89 would otherwise spread ones
// over the upper 24 bits.
uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffU;
    for (char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        // 0U - (crc & 1U) is all ones when the low bit is set and zero when it is not, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// The signature and a complete IHDR chunk (8-bit RGBA), which is all a loader
// needs to learn the size.
std::string pngHeader(uint32_t width, uint32_t height) {
    // Type and data are gathered apart from the length, because the checksum covers these 17 bytes
    // and not the length before them.
    std::string chunk = "IHDR";
    appendBigEndian32(chunk, width);
    appendBigEndian32(chunk, height);
    // The explicit count is needed: built from the bare literal, the string would end at the first
    // zero byte and keep two bytes of the five.
    chunk += std::string("\x08\x06\x00\x00\x00", 5);

    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The length counts only the data, 4 + 4 + 5 = 13, without the type name or the checksum.
    appendBigEndian32(bytes, 13);
    bytes += chunk;
    appendBigEndian32(bytes, crc32(chunk));
    return bytes;
}

TEST(PngHeader, ReadsWidthAndHeight) {
    EXPECT_EQ(eng::readPngSize(pngHeader(1, 1)), eng::Size(1, 1));
    EXPECT_EQ(eng::readPngSize(pngHeader(300, 47)), eng::Size(300, 47));
    // 70000 does not fit in 16 bits; a reader that dropped the upper bytes would report 4464.
    EXPECT_EQ(eng::readPngSize(pngHeader(70000, 2)), eng::Size(70000, 2));
}

TEST(PngHeader, RefusesWhatIsNotAPngHeader) {
    const std::string good = pngHeader(64, 32);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badSignature = good;
    badSignature[1] = 'J';
    std::string badLength = good;
    // Bytes 8 to 11 hold the length, highest first, so this turns 13 into 12.
    badLength[11] = 12;
    std::string otherChunk = good;
    // The type name sits at bytes 12 to 15. The checksum stays that of the IHDR chunk, so it no
    // longer matches either.
    otherChunk.replace(12, 4, "IDAT");
    // The height ends at byte 24, so the truncated case, at 23 bytes, lacks just its last byte.
    // The zero and oversized cases come from pngHeader with a matching checksum, which leaves the
    // size as the only reason to refuse them.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, 23)},
        {"bad signature", badSignature},
        {"IHDR length not 13", badLength},
        {"first chunk not IHDR", otherChunk},
        {"zero width", pngHeader(0, 32)},
        {"zero height", pngHeader(64, 0)},
        {"width above 2^31-1", pngHeader(0x80000000U, 32)},
        {"text", "Tooth.png is not a picture"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::readPngSize(c.bytes), std::nullopt) << c.what;
}

// Counts what the cache asks of it; handles are real allocations, so a handle
// the cache forgets to give back shows up as a leak under the sanitizer.
struct LoaderLog {
    int probes = 0;
    int loads = 0;
    int releases = 0;
    // Handles given out by load and not yet released; empty means everything came back.
    std::vector<int*> live;
};

// Sizes are read from the real file through the headless loader, while the loaded picture is only
// an int on the heap. The log is held by reference and must outlive the loader.
class CountingLoader : public eng::ImageLoader {
  public:
    explicit CountingLoader(LoaderLog& log) : log_(log) {}
    std::optional<eng::Size> probe(const fs::path& file) override {
        ++log_.probes;
        return png_.probe(file);
    }
    void* load(const fs::path&) override {
        ++log_.loads;
        // The handle holds the number of its load, so a test can tell the first load's handle from
        // a later one.
        int* handle = new int(log_.loads);
        log_.live.push_back(handle);
        return handle;
    }
    void release(void* handle) override {
        ++log_.releases;
        auto* owned = static_cast<int*>(handle);
        // Only the pointer value is compared here, and it is dropped from the list before the
        // memory goes. A handle released twice would be deleted twice, which the sanitizer
        // reports.
        std::erase(log_.live, owned);
        delete owned;
    }

  private:
    LoaderLog& log_;
    eng::HeadlessImageLoader png_;
};

// Takes pixels as the renderer's loader does: each upload is a real
// allocation, so a handle not given back leaks under the sanitizer.
class PixelLoader : public CountingLoader {
  public:
    using CountingLoader::CountingLoader;
    bool takesPixels() const override { return true; }
    // At two pixels a point, a picture 40 points wide is uploaded 80 pixels wide.
    float pixelsPerPoint() const override { return 2; }
    void* loadPixels(const eng::RgbaImage& image) override {
        uploadedWidths.push_back(image.width);
        // Going through load puts uploads into the same counts and live list as pictures from
        // files; the empty path is ignored there.
        return load({});
    }
    // Belongs to the loader, so it has to be read before the cache drops that loader.
    std::vector<int> uploadedWidths;
};

// Paints every picture but "Chair.png" a pixel a point times the loader's
// pixels a point, and says what it was asked.
class RecordingFill : public eng::PictureFill {
  public:
    explicit RecordingFill(std::vector<std::string>& asked) : asked_(asked) {}
    eng::RgbaImage paint(std::string_view name, eng::Size points, float ppp) override {
        // Noted before the early return, so a picture left unpainted still shows as asked for.
        asked_.emplace_back(name);
        if (name == "Chair.png") return {};
        eng::RgbaImage img;
        img.width = static_cast<int>(points.width * ppp);
        img.height = static_cast<int>(points.height * ppp);
        // The cast comes first so that the product is worked out in size_t. For Broken.png at two
        // pixels a point that is 80 * 100 * 4 = 32000 bytes.
        img.pixels.assign(static_cast<size_t>(img.width) * img.height * 4, 255);
        return img;
    }

  private:
    std::vector<std::string>& asked_;
};

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // files.
        root_ = fs::temp_directory_path() /
                ("dentist-textures-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        // A run that ended before TearDown may have left a directory of the same name.
        fs::remove_all(root_);
        fs::create_directories(root_);
        catalog_.setAssetRoot(root_);
        // These sizes differ from those of the files the tests write, so a texture's size tells
        // whether it came from the catalog or from disk.
        catalog_.loadText(
            "Tooth.png 120 80\n"
            "Chair.png 300 200\n"
            "Broken.png 40 50\n",
            "test");
    }
    void TearDown() override { fs::remove_all(root_); }

    void writeFile(const std::string& name, const std::string& bytes) {
        // Makes the folder for names such as pictures/Chair.png as well.
        fs::create_directories((root_ / name).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a cache looks at it. Binary mode keeps the line-end bytes of the signature as they are.
        std::ofstream(root_ / name, std::ios::binary) << bytes;
    }

    fs::path root_;
    eng::AssetCatalog catalog_;
};

TEST_F(TextureCacheTest, APictureThatDoesNotDecodeFallsBackToItsCatalogSize) {
    for (const auto& broken : eng::testing::brokenPictures()) {
        writeFile("Broken.png", broken.bytes);
        // A new cache for each case, since a cache that already holds Broken.png would hand out
        // the earlier texture.
        eng::TextureCache cache(catalog_);
        const eng::Texture* texture = cache.get("Broken.png");
        EXPECT_EQ(texture->kind, eng::Texture::Placeholder) << broken.what;
        EXPECT_EQ(texture->size, eng::Size(40, 50)) << broken.what;
    }
    // The same name with a good file becomes an image, so the placeholders above were due to the
    // bytes alone.
    writeFile("Broken.png", pngFile(16, 8));
    eng::TextureCache cache(catalog_);
    EXPECT_EQ(cache.get("Broken.png")->kind, eng::Texture::Image);
    EXPECT_EQ(cache.get("Broken.png")->size, eng::Size(16, 8));
}

TEST_F(TextureCacheTest, PicksImageThenPlaceholderThenMissing) {
    writeFile("Tooth.png", pngFile(64, 32));      // on disk and in the catalog
    writeFile("Logo.png", pngFile(10, 12));       // on disk only
    writeFile("Broken.png", "not a png at all");  // unreadable, but in the catalog
    writeFile("Junk.png", "\x89PNG");             // unreadable and not in the catalog

    struct Case {
        const char* name;
        eng::Texture::Kind kind;
        eng::Size size;
    };
    const std::vector<Case> cases = {
        {"Tooth.png", eng::Texture::Image, {64, 32}},
        {"Logo.png", eng::Texture::Image, {10, 12}},
        {"Chair.png", eng::Texture::Placeholder, {300, 200}},
        {"Broken.png", eng::Texture::Placeholder, {40, 50}},
        {"Junk.png", eng::Texture::Missing, {0, 0}},
        {"Nowhere.png", eng::Texture::Missing, {0, 0}},
        {"", eng::Texture::Missing, {0, 0}},
    };
    eng::TextureCache cache(catalog_);
    for (const Case& c : cases) {
        const eng::Texture* texture = cache.get(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->name, c.name);
        EXPECT_EQ(texture->kind, c.kind) << c.name;
        EXPECT_EQ(texture->size, c.size) << c.name;
        // This cache was given no loader, so even pictures found on disk have no handle.
        EXPECT_EQ(texture->handle, nullptr) << c.name;
    }
    // Names stand in the order they were first asked for, and the empty name counts as a miss like
    // the others.
    EXPECT_EQ(cache.missingNames(), (std::vector<std::string>{"Junk.png", "Nowhere.png", ""}));
}

TEST_F(TextureCacheTest, AFileOutsideTheRootIsNotUsed) {
    // The picture is valid and present, so only its place outside the root can make it missing.
    std::ofstream(root_.parent_path() / "Outside.png", std::ios::binary) << pngFile(5, 5);
    eng::TextureCache cache(catalog_);
    EXPECT_EQ(cache.get("../Outside.png")->kind, eng::Texture::Missing);
    // TearDown removes root_ alone, and this file lies beside it.
    fs::remove(root_.parent_path() / "Outside.png");
}

TEST_F(TextureCacheTest, LoadsOnceAndHandsOutTheSameTexture) {
    writeFile("Tooth.png", pngFile(64, 32));
    LoaderLog log;
    eng::TextureCache cache(catalog_, std::make_unique<CountingLoader>(log));

    const eng::Texture* first = cache.get("Tooth.png");
    const eng::Texture* again = cache.get("Tooth.png");
    const eng::Texture* chair = cache.get("Chair.png");
    EXPECT_EQ(first, again);
    EXPECT_NE(first, chair);
    EXPECT_NE(first->id, chair->id);
    EXPECT_GE(first->id, 1);
    EXPECT_GE(chair->id, 1);
    // Both counts cover all three calls: the second Tooth.png comes from the cache, and Chair.png
    // has no file to probe.
    EXPECT_EQ(log.probes, 1);
    EXPECT_EQ(log.loads, 1);
    EXPECT_EQ(cache.textureCount(), 2U);
    ASSERT_NE(first->handle, nullptr);
    EXPECT_EQ(*static_cast<int*>(first->handle), 1);
    EXPECT_EQ(chair->handle, nullptr);
}

TEST_F(TextureCacheTest, CountsMissesAndNamesEachOnceInOrder) {
    std::vector<std::string> heard;
    eng::TextureCache cache(catalog_);
    cache.setMissObserver(
        [&](const std::string& name) { heard.push_back("missing picture " + name); });

    for (const char* name : {"B.png", "Tooth.png", "A.png", "B.png", "B.png", "A.png"}) {
        cache.get(name);
    }
    // Tooth.png has a catalog entry and is no miss; the other five calls count, repeats included.
    EXPECT_EQ(cache.missingCount(), 5U);
    EXPECT_EQ(cache.missingNames(), (std::vector<std::string>{"B.png", "A.png"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"missing picture B.png", "missing picture A.png"}));
}

TEST_F(TextureCacheTest, NoMissesWhenEveryNameIsKnown) {
    eng::TextureCache cache(catalog_);
    // None of these has a file here, so this also shows that a placeholder is not a miss.
    for (const char* name : {"Tooth.png", "Chair.png", "Broken.png", "Tooth.png"}) cache.get(name);
    EXPECT_EQ(cache.missingCount(), 0U);
    EXPECT_TRUE(cache.missingNames().empty());
}

TEST_F(TextureCacheTest, RemoveAllKeepsTexturesAliveAndMakesThemAgain) {
    writeFile("Tooth.png", pngFile(64, 32));
    LoaderLog log;
    eng::TextureCache cache(catalog_, std::make_unique<CountingLoader>(log));
    const eng::Texture* tooth = cache.get("Tooth.png");
    const eng::Texture* chair = cache.get("Chair.png");
    // Copied, because the texture is changed in place and the pointer would show only the later
    // id.
    const int toothId = tooth->id;

    cache.removeAll();
    // Chair.png was a placeholder without a handle, so only Tooth.png has one to give back.
    EXPECT_EQ(log.releases, 1);
    EXPECT_TRUE(log.live.empty());
    // A sprite still holding the pointer reads a valid texture without a handle.
    EXPECT_EQ(tooth->handle, nullptr);
    EXPECT_EQ(tooth->name, "Tooth.png");

    // A picture that has since appeared on disk is used the next time.
    writeFile("Chair.png", pngFile(30, 20));
    EXPECT_EQ(cache.get("Tooth.png"), tooth);
    EXPECT_EQ(cache.get("Chair.png"), chair);
    EXPECT_EQ(tooth->id, toothId);
    EXPECT_EQ(tooth->kind, eng::Texture::Image);
    EXPECT_NE(tooth->handle, nullptr);
    EXPECT_EQ(chair->kind, eng::Texture::Image);
    EXPECT_EQ(chair->size, eng::Size(30, 20));
    // Tooth.png before removeAll, then Tooth.png and Chair.png after it.
    EXPECT_EQ(log.loads, 3);
    EXPECT_EQ(log.live.size(), 2U);
}

TEST_F(TextureCacheTest, RemoveAllKeepsTheMissList) {
    std::vector<std::string> heard;
    eng::TextureCache cache(catalog_);
    cache.setMissObserver([&](const std::string& name) { heard.push_back(name); });
    cache.get("Gone.png");
    cache.removeAll();
    EXPECT_EQ(cache.missingNames(), (std::vector<std::string>{"Gone.png"}));

    cache.get("Gone.png");
    // The repeated miss is counted, but the name is neither listed nor reported to the observer
    // again.
    EXPECT_EQ(cache.missingCount(), 2U);
    EXPECT_EQ(cache.missingNames(), (std::vector<std::string>{"Gone.png"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Gone.png"}));
}

TEST_F(TextureCacheTest, DestroyingTheCacheReleasesEveryHandle) {
    writeFile("Tooth.png", pngFile(64, 32));
    writeFile("pictures/Chair.png", pngFile(8, 8));
    LoaderLog log;
    {
        eng::TextureCache cache(catalog_, std::make_unique<CountingLoader>(log));
        cache.get("Tooth.png");
        cache.get("pictures/Chair.png");
        cache.get("Chair.png");
        // The plain Chair.png has no file and stays a placeholder, so three textures hold two
        // handles.
        EXPECT_EQ(log.live.size(), 2U);
    }
    EXPECT_EQ(log.releases, 2);
    EXPECT_TRUE(log.live.empty());
}

TEST_F(TextureCacheTest, TheFillPaintsOnlyPlaceholdersAndOnlyForLoadersThatTakePixels) {
    writeFile("Tooth.png", pngFile(64, 32));  // the studio's file wins
    std::vector<std::string> asked;
    LoaderLog log, later;
    auto owned = std::make_unique<PixelLoader>(log);
    // Good only while the cache keeps this loader; uploadedWidths is read before the loader is
    // replaced below.
    PixelLoader* loader = owned.get();
    eng::TextureCache cache(catalog_);
    cache.setImageLoader(std::move(owned), std::make_unique<RecordingFill>(asked));

    EXPECT_EQ(cache.get("Tooth.png")->kind, eng::Texture::Image);
    const eng::Texture* broken = cache.get("Broken.png");
    EXPECT_EQ(broken->kind, eng::Texture::Placeholder);
    EXPECT_EQ(broken->size, eng::Size(40, 50));  // the catalog size, whatever was painted
    EXPECT_NE(broken->handle, nullptr);
    // An empty painting keeps the panel; an unknown name is never painted.
    EXPECT_EQ(cache.get("Chair.png")->handle, nullptr);
    EXPECT_EQ(cache.get("Nowhere.png")->kind, eng::Texture::Missing);
    cache.get("Broken.png");
    EXPECT_EQ(asked, (std::vector<std::string>{"Broken.png", "Chair.png"}));
    // Broken.png alone was uploaded as pixels, 40 points at two pixels each. Tooth.png went
    // through load and the empty Chair.png was not uploaded.
    EXPECT_EQ(loader->uploadedWidths, (std::vector<int>{80}));

    // A new loader comes without the old one's fill: nothing more is painted.
    cache.setImageLoader(std::make_unique<PixelLoader>(later));
    // Handles go back to the loader that made them, at the moment it is replaced.
    EXPECT_TRUE(log.live.empty());
    EXPECT_EQ(cache.get("Broken.png")->handle, nullptr);
    EXPECT_EQ(asked.size(), 2u);

    // The headless loader paints nothing even with a fill.
    cache.setImageLoader(nullptr, std::make_unique<RecordingFill>(asked));
    EXPECT_EQ(cache.get("Broken.png")->handle, nullptr);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TextureCacheTest, PaintingAheadWaitsUntilDrawnOrGivenTime) {
    std::vector<std::string> asked;
    LoaderLog log;
    eng::TextureCache cache(catalog_);
    cache.setImageLoader(std::make_unique<PixelLoader>(log),
                         std::make_unique<RecordingFill>(asked));
    cache.setPaintAhead(true);
    const eng::Texture* tooth = cache.get("Tooth.png");
    const eng::Texture* broken = cache.get("Broken.png");
    EXPECT_EQ(tooth->kind, eng::Texture::Placeholder);
    EXPECT_EQ(tooth->size, eng::Size(120, 80));
    EXPECT_EQ(tooth->handle, nullptr);
    // No files are written in this test, so both names are placeholders that the fill has yet to
    // paint.
    EXPECT_EQ(cache.waitingCount(), 2u);
    EXPECT_TRUE(asked.empty());

    // Drawn first: painted then, and only that one.
    eng::readyToDraw(*broken);
    EXPECT_NE(broken->handle, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Broken.png"}));
    eng::readyToDraw(*broken);
    EXPECT_EQ(asked.size(), 1u);

    // No time at all still paints one.
    EXPECT_TRUE(cache.paintAhead(0));
    EXPECT_NE(tooth->handle, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Broken.png", "Tooth.png"}));

    // Released before it was painted: nothing is left waiting on it.
    cache.removeAll();
    const eng::Texture* again = cache.get("Tooth.png");
    // removeAll emptied the queue, and only Tooth.png has been asked for since.
    EXPECT_EQ(cache.waitingCount(), 1u);
    cache.removeAll();
    EXPECT_EQ(cache.waitingCount(), 0u);
    // The texture is still valid to pass in, but after removeAll drawing it paints nothing.
    eng::readyToDraw(*again);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(log.live.empty());
}

TEST_F(TextureCacheTest, AnOldSceneGivesBackItsPicturesAndASharedOneIsMadeAgainWhenDrawn) {
    writeFile("Tooth.png", pngFile(64, 32));
    std::vector<std::string> asked;
    LoaderLog log;
    eng::TextureCache cache(catalog_);
    cache.setImageLoader(std::make_unique<PixelLoader>(log),
                         std::make_unique<RecordingFill>(asked));
    const eng::Texture* file = cache.get("Tooth.png");  // the old scene's
    const eng::Texture* old = cache.get("Broken.png");
    cache.newGeneration();  // a new scene
    const eng::Texture* fresh = cache.get("Chair.png");
    // The file picture and the painted one both count. Chair.png belongs to the new generation and
    // has no handle anyway.
    EXPECT_EQ(cache.releaseOlder(), 2u);
    EXPECT_EQ(file->handle, nullptr);
    EXPECT_EQ(old->handle, nullptr);
    EXPECT_EQ(fresh->handle, nullptr);  // its fill left it a panel: nothing to give back
    EXPECT_EQ(log.releases, 2);
    // Sizes stay, so nothing moves; the picture comes back when drawn.
    EXPECT_EQ(old->size, eng::Size(40, 50));
    // Unlike after removeAll, drawing a texture released by age paints it again, into the same
    // object.
    eng::readyToDraw(*old);
    EXPECT_NE(old->handle, nullptr);
    EXPECT_EQ(cache.get("Tooth.png"), file);
    EXPECT_NE(file->handle, nullptr);
    EXPECT_EQ(cache.releaseOlder(), 0u);  // both made again in this generation
    // Once when first asked for, and once when drawn after the release.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Broken.png"), 2);
}

}  // namespace
