// Script lines a careless or hostile author writes: each is refused before
// the game starts with exit status 2 and its line, or is played with the very
// value the parser read; includes are bounded in depth and in how far they
// spread; a step that cannot be done fails the run.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "../engine/TestFiles.h"
#include "RunnerHarness.h"

namespace fs = std::filesystem;

namespace {

struct RefusedLine {
    const char* what;
    std::string text;
    int line;
    const char* message;
};

void PrintTo(const RefusedLine& c, std::ostream* os) {
    *os << c.what;
}

class RefusedLines : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedLines, ExitWith2AndTheLine) {
    const RefusedLine& c = GetParam();
    const Outcome r = runText(c.text);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("script line " + std::to_string(c.line) + ":"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLines,
    ::testing::Values(
        RefusedLine{"screen after launch", "launch\nscreen 100 100\n", 2, "must come before"},
        RefusedLine{"ads after launch", "launch\nads banner=5\n", 2, "must come before"},
        RefusedLine{"store after launch", "launch\nstore LevelPlay1=3\n", 2, "must come before"},
        RefusedLine{"set a number with junk", "launch\nset LEVELNO 3x\n", 2, "cannot set LEVELNO"},
        RefusedLine{"store a number with junk", "store k=3x\nlaunch\n", 1, "store values"},
        RefusedLine{"store without a key", "store =5\nlaunch\n", 1, "is not KEY=VALUE"},
        RefusedLine{"tap with junk", "launch\ntap 100x 200\n", 2, "'100x' is not a number"},
        RefusedLine{"drag of no moves", "launch\ndrag 1 1 2 2 0\n", 2, "count must be"},
        RefusedLine{"opacity past 255", "launch\nexpect node X opacity 256\n", 2, "opacity"},
        RefusedLine{"opacity in exponent form", "launch\nexpect node X opacity 2.55e2\n", 2,
                    "opacity"},
        RefusedLine{"fractional opacity", "launch\nexpect node X opacity 25.5\n", 2, "opacity"},
        RefusedLine{"negative opacity", "launch\nexpect node X opacity -0\n", 2, "opacity"},
        RefusedLine{"random input of a negative seed", "launch\nrandom-input 5 -1\n", 2,
                    "seed must be a whole number"},
        RefusedLine{"negative seed", "seed -1\nlaunch\n", 1, "seed"}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

// main_screen's back side is drawn at the middle of the design space, fully opaque.
const std::string kOnTheTitle = "start main_screen\nwait 0.5\n";

TEST(ExpectNode, ComparesTheValuesTheParserRead) {
    const Outcome ok = runText(kOnTheTitle +
                               "expect node Bacground-Back-Side.png at 384 512 opacity 255\n"
                               "expect node Bacground-Back-Side.png at 3.84e2 5.12e2\n");
    EXPECT_EQ(ok.status, 0) << ok.err << ok.out;
    // A number too small for a float's normal range is still a number, and far from 384.
    const Outcome tiny = runText(kOnTheTitle + "expect node Bacground-Back-Side.png at 1e-320 0\n");
    EXPECT_EQ(tiny.status, 1) << tiny.err;
    EXPECT_NE(tiny.out.find("expect FAIL node Bacground-Back-Side.png at 1e-320 0 (it is at 384.0 "
                            "512.0)"),
              std::string::npos)
        << tiny.out;
    const Outcome faint = runText(kOnTheTitle + "expect node Bacground-Back-Side.png opacity 25\n");
    EXPECT_EQ(faint.status, 1) << faint.err;
    EXPECT_NE(faint.out.find("its opacity is 255"), std::string::npos) << faint.out;
}

TEST(ExpectLoops, CountsTheLoopingEffectsAlive) {
    // The tongue scene's spray loops while it is held on the tongue.
    const std::string tongue =
        "set charactermanage 1\nset LEVELNO 5\nstart toung_clean\nwait 0.3\n"
        "hold-drag 60 268.6 392.8 347.3 10\n";
    EXPECT_EQ(runText(tongue + "expect loops 1\n").status, 0);
    const Outcome two = runText(tongue + "expect loops 2\n");
    EXPECT_EQ(two.status, 1);
    EXPECT_NE(two.out.find("expect FAIL loops 2 (1)"), std::string::npos) << two.out;
}

TEST(Screenshot, WithoutARendererFailsTheRun) {
    const Outcome r = runText("start main_screen\nscreenshot nowhere.png\nwait 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script line 2: screenshot nowhere.png: no renderer"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists("nowhere.png"));
}

class Includes : public ::testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
    }
    // top.script includes f1.steps, which includes f2.steps ... down to fN.steps,
    // which holds `last`.
    std::string chain(int depth, const std::string& last) const {
        write("top.script", "start main_screen\ninclude f1.steps\n");
        for (int n = 1; n < depth; ++n)
            write("f" + std::to_string(n) + ".steps",
                  "wait 0.1\ninclude f" + std::to_string(n + 1) + ".steps\n");
        write("f" + std::to_string(depth) + ".steps", last);
        return (dir_ / "top.script").string();
    }
    eng::testing::TestFolder folder_{"dentist-includes"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(Includes, EightNestedIncludesPlayAndNineAreRefused) {
    const Outcome eight = runFile(chain(8, "expect scene main_screen\n"));
    EXPECT_EQ(eight.status, 0) << eight.err;
    EXPECT_NE(eight.out.find("expect ok scene main_screen"), std::string::npos) << eight.out;
    const Outcome nine = runFile(chain(9, "expect scene main_screen\n"));
    EXPECT_EQ(nine.status, 2);
    EXPECT_NE(nine.err.find("include f9.steps: includes nested too deep"), std::string::npos)
        << nine.err;
    EXPECT_EQ(nine.out, "");
}

TEST_F(Includes, AnErrorInsideAnIncludedFileNamesThatFileAndLine) {
    const Outcome r = runFile(chain(3, "wait 1\nwait 1\ntap 1\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("include f3.steps: line 3: tap takes 2 numbers"), std::string::npos)
        << r.err;
    // A step that fails as it runs names the included file it stands in.
    const Outcome failed = runFile(chain(3, "wait 1\nexpect scene teeth_bonding\n"));
    EXPECT_EQ(failed.status, 1);
    const Outcome bad = runFile(chain(2, "wait 1\nset LEVELNO many\n"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("script " + (dir_ / "f2.steps").string() + " line 2:"),
              std::string::npos)
        << bad.err;
}

// Eight files of twenty includes of the next would come to 20^7 copies of the last.
TEST_F(Includes, FilesThatIncludeEachOtherManyTimesOverAreStoppedWithAMessage) {
    write("top.script", "start main_screen\ninclude f1.steps\n");
    for (int n = 1; n <= 8; ++n) {
        std::string text;
        for (int i = 0; i < 20; ++i)
            text += n < 8 ? "include f" + std::to_string(n + 1) + ".steps\n" : "wait 0\n";
        write("f" + std::to_string(n) + ".steps", text);
    }
    auto run =
        std::async(std::launch::async, [this] { return runFile((dir_ / "top.script").string()); });
    ASSERT_EQ(run.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the includes kept the runner busy for a minute";
    const Outcome r = run.get();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("in all"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// Many commands from few files: ten includes of a file of thirty includes of
// one file of a thousand waits come to three hundred thousand commands.
TEST_F(Includes, AScriptThatExpandsPastTheCommandCapIsStoppedWithAMessage) {
    std::string waits, includes;
    for (int i = 0; i < 1000; ++i) waits += "wait 0\n";
    for (int i = 0; i < 30; ++i) includes += "include waits.steps\n";
    write("waits.steps", waits);
    write("many.steps", includes);
    std::string top = "start main_screen\n";
    for (int i = 0; i < 10; ++i) top += "include many.steps\n";
    write("top.script", top);
    const Outcome r = runFile((dir_ / "top.script").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("commands"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
