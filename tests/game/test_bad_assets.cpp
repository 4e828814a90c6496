// Asset folders a careless hand or a broken download leaves: catalog and look
// lines that cannot be read, sizes past any screen, binary files and folders
// named like text files, picture files that are no pictures. The game still
// plays (each bad line is left out, each bad picture is its stand-in) and
// stderr says once a file which file and line was wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../engine/PngFiles.h"
#include "TestFiles.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/TextureCache.h"
#include "looks/LookBook.h"

namespace fs = std::filesystem;
using eng::testing::linesOf;
using eng::testing::writeBytes;

namespace {

// Counts lines, not hits: a line holding the part twice adds one, as the comparison yields 0 or 1.
int linesHolding(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

// The same 3000 bytes on every run. The factor is odd, so each stretch of 256 bytes holds every
// byte value once, zeros and line breaks included: the first is 13, the second (7919 + 13) & 0xFF
// = 252.
std::string binaryBytes() {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919 + 13) & 0xFF);
    return bytes;
}

// Three bad files in one folder are said once each: the file of bad lines by
// its first (`firstBad` opens that line) and how many more, the binary file by
// the line it stopped at, the folder named like a file by its name.
void expectSaidOnceAFile(const std::vector<std::string>& said, const std::string& firstBad,
                         const fs::path& binary, const fs::path& folder) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(said.size(), 3u) << ::testing::PrintToString(said);
    EXPECT_EQ(linesHolding(said, firstBad), 1);
    // Ties the helper to files with exactly five bad lines: the first is quoted and the other four
    // are counted.
    EXPECT_EQ(linesHolding(said, "(and 4 more lines)"), 1);
    // The line number is left open, since it depends on where reading the binary file stopped.
    EXPECT_EQ(linesHolding(said, binary.string() + " line "), 1);
    EXPECT_EQ(linesHolding(said, folder.string()), 1);
}

class BadAssets : public ::testing::Test {
  protected:
    BadAssets() {
        fs::create_directories(root_ / "catalog");
        fs::create_directories(root_ / "looks");
    }
    eng::testing::TestFolder folder_{"dentist-bad-assets"};
    // A reference into folder_, which therefore has to be declared first: members are initialised
    // in the order they are declared.
    const fs::path& root_ = folder_.path();
};

TEST_F(BadAssets, BadCatalogLinesAreLeftOutAndSaidOnceAFileWithTheFirstLine) {
    writeBytes(root_ / "catalog/a_sizes.txt",
               "Good.png 120 80\n"
               "Nan.png nan nan\n"
               "Negative.png -5 -5\n"
               "Huge.png 1e9 1e9\n"
               "Giant.png 3e38 3e38\n"
               "Wide.png 2049 10\n"
               "Edge.png 2048 2048\n");
    writeBytes(root_ / "catalog/b_binary.txt", binaryBytes());
    writeBytes(root_ / "catalog/c_fine.txt", "Fine.png 10 10\n");
    fs::create_directories(root_ / "catalog/extra.txt");

    // The default root is shared by the whole process. It is remembered here and put back after
    // the last look at the catalog, or later tests would read this folder.
    const fs::path before = eng::AssetCatalog::defaultAssetRoot();
    eng::AssetCatalog::setDefaultAssetRoot(root_);
    // Makes the Director let go of a catalog read from the earlier root. Capturing starts before
    // the new one is asked for, as its messages appear while it is read.
    eng::Director::instance().reset();
    ::testing::internal::CaptureStderr();
    const eng::AssetCatalog& catalog = eng::Director::instance().assetCatalog();
    const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(catalog.contains("Good.png"));
    EXPECT_TRUE(catalog.contains("Fine.png"));
    EXPECT_EQ(catalog.lookup("Edge.png"), eng::Size(2048, 2048));
    for (const char* name : {"Nan.png", "Negative.png", "Huge.png", "Giant.png", "Wide.png"})
        EXPECT_FALSE(catalog.contains(name)) << name;
    eng::AssetCatalog::setDefaultAssetRoot(before);
    eng::Director::instance().reset();

    const std::string sizes = (root_ / "catalog/a_sizes.txt").string();
    expectSaidOnceAFile(said, sizes + " line 2 ('Nan.png nan nan')", root_ / "catalog/b_binary.txt",
                        root_ / "catalog/extra.txt");
    EXPECT_EQ(linesHolding(said, "c_fine"), 0);
}

TEST_F(BadAssets, AFolderNamedLikeACatalogFileIsNotReadAsOne) {
    fs::create_directories(root_ / "catalog/extra.txt");
    writeBytes(root_ / "catalog/extra.txt/inside.txt", "Inside.png 10 10\n");
    writeBytes(root_ / "catalog/main.txt", "Main.png 10 10\n");
    eng::AssetCatalog catalog(root_);
    // One entry, from main.txt; the file inside the folder is not searched for.
    EXPECT_EQ(catalog.loadDirectory(root_ / "catalog"), 1u);
    EXPECT_TRUE(catalog.contains("Main.png"));
    EXPECT_FALSE(catalog.contains("Inside.png"));
    // The folder is not passed over in silence but kept as a problem under its own path.
    ASSERT_EQ(catalog.problems().size(), 1u);
    EXPECT_EQ(catalog.problems()[0].source, (root_ / "catalog/extra.txt").string());
}

TEST_F(BadAssets, OverlongAndMalformedLookLinesAreLeftOutAndSaidOnceAFile) {
    const std::string huge(100000, 'x');
    // Five lines are bad: three overlong values, nine colours, and a key that is not known.
    // Edge.png shows what is still taken: "caption=" has 8 characters and 152 follow, 160
    // together, while Long.png has 161 after the sign.
    writeBytes(root_ / "looks/10-bad.txt",
               "Good.png button #5bc24a caption=Play\n"
               "Huge.png button #5bc24a caption=\"" +
                   huge +
                   "\"\n"
                   "Long.png button caption=" +
                   std::string(161, 'y') +
                   "\n"
                   "Symbol.png button symbol=" +
                   std::string(200, 'z') +
                   "\n"
                   "Colours.png button #111111 #222222 #333333 #444444 #555555 #666666 "
                   "#777777 #888888 #999999\n"
                   "Unknown.png button colour=red\n"
                   "Edge.png button caption=" +
                   std::string(152, 'e') + "\n");
    writeBytes(root_ / "looks/20-binary.txt", binaryBytes());
    writeBytes(root_ / "looks/30-fine.txt", "Fine.png panel\n");
    fs::create_directories(root_ / "looks/extra.txt");
    writeBytes(root_ / "looks/extra.txt/inside.txt", "Inside.png panel\n");

    looks::LookBook book;
    ::testing::internal::CaptureStderr();
    // The three are Good.png, Edge.png and Fine.png; a bad line costs only itself, not the rest of
    // its file.
    EXPECT_EQ(book.loadDirectory(root_ / "looks"), 3u);
    const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());

    for (const char* name : {"Good.png", "Edge.png", "Fine.png"})
        EXPECT_NE(book.find(name), nullptr) << name;
    for (const char* name :
         {"Huge.png", "Long.png", "Symbol.png", "Colours.png", "Unknown.png", "Inside.png"})
        EXPECT_EQ(book.find(name), nullptr) << name;

    const std::string bad = (root_ / "looks/10-bad.txt").string();
    // Only the start of the quoted line is compared, because a message does not repeat all 100000
    // characters.
    expectSaidOnceAFile(said, bad + " line 2 ('Huge.png button #5bc24a caption=\"xxx",
                        root_ / "looks/20-binary.txt", root_ / "looks/extra.txt");
    // A message is one line of sane length, however long the line it names.
    for (const std::string& line : said) EXPECT_LT(line.size(), 600u) << line.substr(0, 200);
}

// The bytes are a std::string because file contents may hold zeros.
struct BrokenPicture {
    const char* name;
    std::string bytes;
};

std::vector<BrokenPicture> brokenPictures() {
    using namespace eng::testing;
    // A proper picture of 4 by 4, the base for the one that is cut 20 bytes short.
    const std::string whole = pngWithRows(4, 4, pngRows(4, 4));
    // The JPEG start is given with its length of 12, since without it the string would end at the
    // first zero byte.
    return {
        {"Empty.png", ""},
        {"Random.png", binaryBytes()},
        {"Gif.png", "GIF89a\x04\x00\x04\x00\x80\x00\x00" + std::string(20, '\0')},
        {"CutJpeg.jpg", std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x04\x00\x04\x03", 12)},
        {"CutPng.png", whole.substr(0, whole.size() - 20)},
    };
}

TEST_F(BadAssets, APictureFileThatIsNoPictureIsItsStandInAndSaidOnce) {
    std::string catalogText;
    for (const BrokenPicture& p : brokenPictures()) {
        writeBytes(root_ / p.name, p.bytes);
        catalogText += std::string(p.name) + " 30 40\n";
    }
    fs::create_directories(root_ / "Folder.png");
    catalogText += "Folder.png 30 40\n";
    eng::AssetCatalog catalog(root_);
    catalog.loadText(catalogText, "test");
    eng::TextureCache cache(catalog);

    ::testing::internal::CaptureStderr();
    // removeAll() empties the cache after each round, so the second has to try every file again.
    // The messages must still come only once.
    for (int round = 0; round < 2; ++round) {
        for (const BrokenPicture& p : brokenPictures()) {
            const eng::Texture* t = cache.get(p.name);
            EXPECT_EQ(t->kind, eng::Texture::Placeholder) << p.name;
            EXPECT_EQ(t->size, eng::Size(30, 40)) << p.name;
        }
        EXPECT_EQ(cache.get("Folder.png")->kind, eng::Texture::Placeholder);
        cache.removeAll();
    }
    const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());
    // A file that is there but cannot be used does not count as missing.
    EXPECT_EQ(cache.missingCount(), 0u);
    // Five pictures and the folder make six lines.
    EXPECT_EQ(said.size(), brokenPictures().size() + 1) << ::testing::PrintToString(said);
    for (const BrokenPicture& p : brokenPictures())
        EXPECT_EQ(linesHolding(said, (root_ / p.name).string()), 1) << p.name;
    EXPECT_EQ(linesHolding(said, (root_ / "Folder.png").string() + " cannot be used (it is not a "
                                                                   "regular file)"),
              1);
}

}  // namespace
