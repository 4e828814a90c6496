// The stand-in look rules: how names match patterns, how a rule line reads,
// which rule wins, and that the game's own look files give every picture of
// every catalog a look the painter can draw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AssetCatalog.h"
#include "looks/LookBook.h"
#include "looks/LookPainter.h"

namespace looks {
namespace {

using namespace eng;

// Checks name matching and colour parsing by themselves, then feeds small rule texts and files to
// a LookBook and asks it for looks by picture name. A lookup goes through the stored rules and
// gives a pointer that is null when no rule fits, while lines that cannot be read go to
// problems(). The last test joins both sides: it loads the look rules from the asset root and
// walks the catalogs beside them, looking up the name on each entry line.
struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class LookPattern : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LookPattern, Matches) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(matchesLookPattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

// A pattern has to cover the whole name, so "Play.png" refuses "Play.png2", and "*a*b" refuses
// "aXaXbX" because a letter is left after the b.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookPattern,
    ::testing::Values(MatchCase{"Play.png", "Play.png", true},
                      MatchCase{"play.PNG", "Play.png", true},  // either case
                      MatchCase{"Play.png", "Play.png2", false},
                      MatchCase{"*Penal*", "Clamp-Penal.png", true},
                      MatchCase{"*Penal*", "Penal", true},  // a star may stand for nothing
                      MatchCase{"*Penal*", "Plate.png", false},
                      MatchCase{"Brush-*_Penal*", "Brush-3_Penal.png", true},
                      MatchCase{"Brush-*_Penal*", "Brush-Use.png", false},
                      MatchCase{"ch_*_Hair*", "ch_2_brushing_Hair.png", true},
                      // The star has to back-track past a false start.
                      MatchCase{"*a*b", "aXaXb", true}, MatchCase{"*a*b", "aXaXbX", false},
                      MatchCase{"*", "", true}, MatchCase{"", "x", false}));

TEST(LookColour, SixOrEightHexDigits) {
    Color4B c;
    ASSERT_TRUE(parseLookColour("#ff8000", c));
    EXPECT_EQ(c, (Color4B{255, 128, 0, 255}));
    ASSERT_TRUE(parseLookColour("#10203040", c));
    EXPECT_EQ(c, (Color4B{16, 32, 48, 64}));
    // In turn: too few digits, no leading hash, letters beyond f, and seven digits, which is
    // neither of the two lengths allowed.
    for (const char* bad : {"#fff", "ff8000", "#ff80zz", "#ff80001"})
        EXPECT_FALSE(parseLookColour(bad, c)) << bad;
}

TEST(LookBookText, ReadsShapeColoursAndKeys) {
    LookBook book;
    // The hash has two uses here: followed directly by hex digits it is a colour, followed by a
    // space it starts a comment.
    book.loadText(
        "# a comment\n"
        "More.png  button #4fb7ea  caption=\"More games\"   # the rest is a comment\n"
        "*Penal*   tray   #ffffff #e3f1fb on=Brush symbol=X flip=x\n",
        "test");
    EXPECT_TRUE(book.problems().empty());
    const Look* more = book.find("More.png");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->shape, "button");
    ASSERT_EQ(more->colours.size(), 1u);
    EXPECT_EQ(more->colours[0], (Color4B{0x4f, 0xb7, 0xea, 255}));
    EXPECT_EQ(more->caption, "More games");
    const Look* tray = book.find("Clamp-Penal.png");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->colours.size(), 2u);
    // The value of on is lowered to "brush", while symbol keeps its capital X.
    EXPECT_EQ(tray->on, "brush");
    EXPECT_EQ(tray->symbol, "X");
    EXPECT_TRUE(tray->flip);
    EXPECT_EQ(book.find("Plate.png"), nullptr);
}

TEST(LookBookText, MalformedLinesAreSkippedAndReported) {
    LookBook book;
    // The faults are a name without a shape, the word colour=red, a quote left open and a
    // five-digit colour. The fifth line still has to be read after them.
    book.loadText(
        "OnlyAName.png\n"
        "A.png button colour=red\n"
        "B.png button caption=\"never closed\n"
        "C.png button #12345\n"
        "Good.png tooth\n",
        "looks.txt");
    ASSERT_EQ(book.problems().size(), 4u);
    EXPECT_EQ(book.problems()[0].line, 1);
    EXPECT_EQ(book.problems()[3].line, 4);
    EXPECT_EQ(book.problems()[3].source, "looks.txt");
    EXPECT_EQ(book.size(), 1u);
    EXPECT_NE(book.find("Good.png"), nullptr);
    EXPECT_EQ(book.find("A.png"), nullptr);
}

// Clamp-Penal.png fits three patterns and has two plain entries. The plain ones come first, and
// the second text's card replaces panel. Clamp-Use.png fits "Clamp-*" and "*", and the one read
// earlier gives clamp.
TEST(LookBookText, PlainNamesWinThenTheFirstPatternRead) {
    LookBook book;
    book.loadText("*Penal*  tray\nClamp-*  clamp\nClamp-Penal.png  panel\n", "first");
    book.loadText("Clamp-Penal.png  card\n*  germ\n", "second");
    EXPECT_EQ(book.find("Clamp-Penal.png")->shape, "card");  // the last plain entry
    EXPECT_EQ(book.find("Clamp-Use.png")->shape, "clamp");
    EXPECT_EQ(book.find("Light-Penal.png")->shape, "tray");
    EXPECT_EQ(book.find("anything.png")->shape, "germ");
}

TEST(LookBookFiles, ReadInNameOrderAndAMissingFolderIsNoProblem) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dentist_looks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The later name is written first, so creation order cannot give the expected result. If
    // 20-b.txt were read first, "*.png" would claim Clamp-Penal.png as a germ.
    std::ofstream(dir / "20-b.txt") << "*.png  germ\n";
    std::ofstream(dir / "10-a.txt") << "*Penal*  tray\n";
    std::ofstream(dir / "notes.md") << "*  panel\n";
    LookBook book;
    // Counting notes.md as well would give three.
    EXPECT_EQ(book.loadDirectory(dir), 2u);
    EXPECT_EQ(book.find("Clamp-Penal.png")->shape, "tray");
    EXPECT_EQ(book.find("Plate.png")->shape, "germ");
    std::filesystem::remove_all(dir);

    LookBook none;
    EXPECT_EQ(none.loadDirectory(dir / "missing"), 0u);
    EXPECT_TRUE(none.problems().empty());
}

// The game's own files: every rule reads and names a shape the painter has,
// and every picture any catalog names gets a drawn look, never the named
// panel (a file name on screen), except the engine demo's own test pictures.
TEST(GameLooks, EveryCataloguedPictureHasADrawnLook) {
    const auto root = AssetCatalog::defaultAssetRoot();
    LookBook book;
    // Stops here on an empty book, which would otherwise report every catalogued picture as
    // lacking a look.
    ASSERT_GT(book.loadDirectory(root / "looks"), 0u);
    for (const auto& p : book.problems())
        ADD_FAILURE() << p.source << ":" << p.line << " " << p.text;
    for (const auto& [name, look] : book.rules())
        EXPECT_TRUE(isLookShape(look.shape)) << name << ": unknown shape " << look.shape;

    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "catalog")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            // Without a hash, find gives npos and substr keeps the whole line.
            line = line.substr(0, line.find('#'));
            const auto start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos) continue;
            // In "  Tooth.png 80 100" the name starts at 2 and the next blank is at 11, so nine
            // characters are taken.
            const std::string name = line.substr(start, line.find_first_of(" \t", start) - start);
            const Look* look = book.find(name);
            ++checked;
            if (!look) {
                ADD_FAILURE() << name << " (" << entry.path().filename().string()
                              << ") has no look";
                continue;
            }
            const bool demo = entry.path().filename() == "engine_demo.txt";
            // The comparison works both ways: the demo's pictures must have the named panel, and
            // the others must not.
            EXPECT_EQ(look->shape == kNamedPanelShape, demo) << name << ": " << look->shape;
        }
    }
    // Catalogs that were empty or could not be opened would pass the loop unchecked; this count
    // catches that.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace looks
