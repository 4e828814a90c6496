/*
 * Pins down how the asset catalog reads its text lists and turns picture names into files. Tests
 * of parsing alone feed loadText a string, with a source name that comes back in the problem
 * reports. Tests that need real files use a fixture that builds a temporary folder for each test.
 * Bad input is expected to be skipped and recorded in problems(), while the good entries around it
 * still load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AssetCatalog.h"

namespace fs = std::filesystem;

namespace {

using Problem = eng::AssetCatalog::Problem;

// Gives each test a base folder with the asset root one level below it, so that a test can also
// place files outside the root but within the folder that is cleaned up.
class AssetCatalogFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests running in parallel out of each other's
        // folders.
        base_ = fs::temp_directory_path() /
                ("dentist-catalog-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        // Clears what an interrupted run with the same name and process id may have left behind.
        fs::remove_all(base_);
        fs::create_directories(root());
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path root() const { return base_ / "assets"; }

    // Makes missing parent folders first, because an ofstream does not create them and the write
    // would fail without a sound.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path base_;
};

TEST(AssetCatalog, ReadsNamesAndSizes) {
    eng::AssetCatalog catalog;
    // Mixes spaces and tabs, a trailing comment, an exponent, a CRLF ending, a line of blanks and
    // a last line with no newline. Four of the seven lines are entries.
    catalog.loadText(
        "# shared pictures\n"
        "\n"
        "Clamp-Penal.png  120 80.5\n"
        "\tBack.png\t768\t1024   # full screen\n"
        "Star.png 1e2 0.25\r\n"
        "   \n"
        "Dot.png 0 0",
        "inline");
    EXPECT_EQ(catalog.size(), 4U);
    EXPECT_EQ(catalog.lookup("Clamp-Penal.png"), eng::Size(120, 80.5f));
    EXPECT_EQ(catalog.lookup("Back.png"), eng::Size(768, 1024));
    EXPECT_EQ(catalog.lookup("Star.png"), eng::Size(100, 0.25f));
    EXPECT_EQ(catalog.lookup("Dot.png"), eng::Size(0, 0));
    EXPECT_EQ(catalog.lookup("Nothing.png"), std::nullopt);
    EXPECT_TRUE(catalog.problems().empty());
}

TEST(AssetCatalog, NamesAreCaseSensitive) {
    eng::AssetCatalog catalog;
    catalog.loadText("Tooth.png 10 20\n", "inline");
    EXPECT_TRUE(catalog.contains("Tooth.png"));
    EXPECT_FALSE(catalog.contains("tooth.png"));
}

TEST(AssetCatalog, SkipsAndReportsMalformedLines) {
    const std::vector<std::string> badLines = {
        "Only-Width.png 10",   "Too-Many.png 10 20 30",
        "Word.png ten 20",     "Unit.png 10px 20",
        "Negative.png 10 -5",  "NotANumber.png nan 20",
        "Infinite.png 10 inf", "Huge.png 1e999 20",
        "Comma.png 10,5 20",   "12 34",
    };
    for (const std::string& bad : badLines) {
        // A new catalog for each bad line keeps the counts below at one problem and two good
        // entries.
        eng::AssetCatalog catalog;
        catalog.loadText("Before.png 1 2\n" + bad + "\nAfter.png 3 4\n", "screen.txt");
        EXPECT_EQ(catalog.size(), 2U) << bad;
        EXPECT_TRUE(catalog.contains("Before.png")) << bad;
        EXPECT_TRUE(catalog.contains("After.png")) << bad;
        EXPECT_EQ(catalog.malformedLineCount(), 1U) << bad;
        // Stops the test here if the list is empty, since the next line indexes it.
        ASSERT_EQ(catalog.problems().size(), 1U) << bad;
        const Problem& problem = catalog.problems()[0];
        EXPECT_EQ(problem.kind, Problem::Kind::Malformed) << bad;
        EXPECT_EQ(problem.source, "screen.txt") << bad;
        // Lines count from 1, and the bad one follows Before.png.
        EXPECT_EQ(problem.line, 2) << bad;
        EXPECT_EQ(problem.text, bad);
    }
}

TEST(AssetCatalog, BinaryGarbageDoesNotBreakLoading) {
    std::string garbage = "Good.png 5 6\n";
    // All 256 byte values include a newline, a '#' and blanks, so the garbage falls into several
    // lines. That is why the malformed count is only given a lower bound.
    for (int i = 0; i < 256; ++i) garbage.push_back(static_cast<char>(i));
    garbage += "\nAlso-Good.png 7 8\n";
    eng::AssetCatalog catalog;
    catalog.loadText(garbage, "garbage");
    EXPECT_EQ(catalog.lookup("Good.png"), eng::Size(5, 6));
    EXPECT_EQ(catalog.lookup("Also-Good.png"), eng::Size(7, 8));
    EXPECT_GE(catalog.malformedLineCount(), 1U);
}

TEST(AssetCatalog, LaterEntryWinsADuplicateAndIsReported) {
    eng::AssetCatalog catalog;
    catalog.loadText("Tooth.png 10 10\nGum.png 1 1\nTooth.png 30 40\n", "a.txt");
    EXPECT_EQ(catalog.lookup("Tooth.png"), eng::Size(30, 40));
    EXPECT_EQ(catalog.size(), 2U);
    EXPECT_EQ(catalog.duplicateCount(), 1U);
    ASSERT_EQ(catalog.problems().size(), 1U);
    EXPECT_EQ(catalog.problems()[0].kind, Problem::Kind::Duplicate);
    EXPECT_EQ(catalog.problems()[0].line, 3);
    EXPECT_EQ(catalog.problems()[0].text, "Tooth.png");
}

TEST_F(AssetCatalogFiles, LoadsEveryTextFileOfADirectoryInSortedOrder) {
    // The files are written out of sorted order, so reading them in the order of creation would
    // show up in the problem list.
    const fs::path dir = root() / "catalog";
    write(dir / "shared.txt", "Back.png 768 1024\nTooth.png 10 10\n");
    write(dir / "clinic.txt", "Tooth.png 20 20\nChair.png 300 200\n");
    write(dir / "zoo.txt", "Tooth.png 50 60\n");
    write(dir / "notes.md", "Ignored.png 1 1\n");
    write(dir / "nested" / "deeper.txt", "Deeper.png 1 1\n");

    eng::AssetCatalog catalog(root());
    // Only the three .txt files directly in the folder count; notes.md and the nested folder are
    // left alone. The distinct names also come to three.
    EXPECT_EQ(catalog.loadDirectory(dir), 3U);
    EXPECT_EQ(catalog.size(), 3U);
    EXPECT_EQ(catalog.lookup("Back.png"), eng::Size(768, 1024));
    EXPECT_EQ(catalog.lookup("Chair.png"), eng::Size(300, 200));
    // clinic.txt, shared.txt, zoo.txt: the last file read wins.
    EXPECT_EQ(catalog.lookup("Tooth.png"), eng::Size(50, 60));
    EXPECT_FALSE(catalog.contains("Ignored.png"));
    EXPECT_FALSE(catalog.contains("Deeper.png"));

    // Tooth.png is in all three files: the first one read, clinic.txt, defines it, and the other
    // two are each reported as a duplicate, in reading order.
    ASSERT_EQ(catalog.duplicateCount(), 2U);
    EXPECT_EQ(fs::path(catalog.problems()[0].source).filename(), "shared.txt");
    EXPECT_EQ(fs::path(catalog.problems()[1].source).filename(), "zoo.txt");
}

TEST_F(AssetCatalogFiles, MissingDirectoryLoadsNothingAndIsReported) {
    eng::AssetCatalog catalog(root());
    EXPECT_EQ(catalog.loadDirectory(root() / "no-such-dir"), 0U);
    EXPECT_EQ(catalog.size(), 0U);
    ASSERT_EQ(catalog.problems().size(), 1U);
    EXPECT_EQ(catalog.problems()[0].kind, Problem::Kind::Unreadable);
}

TEST_F(AssetCatalogFiles, UnreadableFileIsReported) {
    eng::AssetCatalog catalog(root());
    EXPECT_FALSE(catalog.loadFile(root() / "absent.txt"));
    ASSERT_EQ(catalog.problems().size(), 1U);
    EXPECT_EQ(catalog.problems()[0].kind, Problem::Kind::Unreadable);
    EXPECT_EQ(catalog.problems()[0].line, 0);
}

TEST_F(AssetCatalogFiles, ResolvesFilesThatExistUnderTheRoot) {
    write(root() / "Tooth.png", "x");
    write(root() / "screens" / "clinic" / "Chair.png", "x");
    write(root() / "..dots.png", "x");
    // A folder with a picture's name exists but is not a file, so it must not resolve.
    fs::create_directories(root() / "folder.png");

    eng::AssetCatalog catalog(root());
    EXPECT_EQ(catalog.resolveFile("Tooth.png"), root() / "Tooth.png");
    EXPECT_EQ(catalog.resolveFile("screens/clinic/Chair.png"),
              root() / "screens" / "clinic" / "Chair.png");
    // Paths compare by their segments, so this expects the name joined to the root as given, with
    // the "./" still in it.
    EXPECT_EQ(catalog.resolveFile("./Tooth.png"), root() / "./Tooth.png");
    // Two dots inside a name are not a parent segment.
    EXPECT_EQ(catalog.resolveFile("..dots.png"), root() / "..dots.png");
    EXPECT_EQ(catalog.resolveFile("Gum.png"), std::nullopt);
    EXPECT_EQ(catalog.resolveFile("folder.png"), std::nullopt);
    // An empty name joined to the root would give the root folder itself.
    EXPECT_EQ(catalog.resolveFile(""), std::nullopt);
}

TEST_F(AssetCatalogFiles, RefusesNamesThatLeaveTheRoot) {
    // Every one of these would reach a file that really exists.
    write(base_ / "outside.png", "x");
    write(root() / "inside.png", "x");
    // The system can only walk through sub/.. when sub exists.
    fs::create_directories(root() / "sub");
    eng::AssetCatalog catalog(root());

    // Any parent segment is refused, even in sub/../inside.png, which ends up inside the root.
    // Absolute names are refused too, wherever they point, because joining one to the root would
    // replace the root. The last name holds a zero byte, and its length of 25 (10 + 1 + 14) keeps
    // the part after it; a C file call would stop at the zero and open inside.png.
    const std::vector<std::string> names = {
        "../outside.png",
        "sub/../../outside.png",
        "../assets/inside.png",
        "sub/../inside.png",
        (base_ / "outside.png").string(),
        (root() / "inside.png").string(),
        std::string("inside.png\0../outside.png", 25),
    };
    for (const std::string& name : names) {
        EXPECT_EQ(catalog.resolveFile(name), std::nullopt) << name;
    }
}

TEST(AssetCatalog, DefaultRootIsTheBuildsAssetDirectory) {
    eng::AssetCatalog catalog;
    EXPECT_EQ(catalog.assetRoot(), fs::path(DENTIST_ASSET_DIR));
    EXPECT_EQ(eng::AssetCatalog::defaultAssetRoot(), fs::path(DENTIST_ASSET_DIR));
    // Needs the asset folder to be present on the machine that runs the test.
    EXPECT_TRUE(fs::is_directory(catalog.assetRoot()));
}

TEST_F(AssetCatalogFiles, AssetRootCanBeChanged) {
    write(root() / "Tooth.png", "x");
    // Starts one level too high, where Tooth.png is only reachable as assets/Tooth.png. The same
    // catalog must then find it, so the first miss may not be remembered across a change of root.
    eng::AssetCatalog catalog(base_);
    EXPECT_EQ(catalog.resolveFile("Tooth.png"), std::nullopt);
    catalog.setAssetRoot(root());
    EXPECT_EQ(catalog.resolveFile("Tooth.png"), root() / "Tooth.png");
}

}  // namespace
