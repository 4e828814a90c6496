// The page's address read into its options: what is taken, and what is left
// out (with a line on stderr) rather than played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageOptions.h"

namespace {

TEST(PageOptions, ReadsEveryKey) {
    // Each line splits at its first "=", so "ad=banner=100" gives the value "banner=100"; repeated
    // ad lines add up in order.
    const PageOptions o = readPageOptions(
        "ad=banner=100\nad=reward=never\nseed=42\nclock=test\nad-cards=off\n"
        "script=scripts/web/first_visit.script\n");
    EXPECT_EQ(o.ads, (std::vector<std::string>{"banner=100", "reward=never"}));
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.testClock);
    EXPECT_FALSE(o.adCards);
    EXPECT_EQ(o.script, "scripts/web/first_visit.script");
}

TEST(PageOptions, LeavesOutWhatItCannotRead) {
    // A refused line leaves its field at the default and the reading goes on: "seed=-1" has a
    // sign, so seeded stays false.
    const PageOptions o =
        readPageOptions("ad=colour=red\nseed=-1\nclock=fast\nscript=../secret\nother=1\n");
    EXPECT_TRUE(o.ads.empty());
    EXPECT_FALSE(o.seeded);
    EXPECT_FALSE(o.testClock);
    // No ad-cards line was given, so this pins the default as on; only testing "off" would not
    // show it.
    EXPECT_TRUE(o.adCards);
    EXPECT_TRUE(o.script.empty());
}

// The expected answer travels with its path, so one test body covers both accepted and refused
// addresses.
struct PathCase {
    const char* path;
    bool beside;
};

class ScriptAddress : public testing::TestWithParam<PathCase> {};

TEST_P(ScriptAddress, IsAPathBesideThePage) {
    EXPECT_EQ(isPageRelativePath(GetParam().path), GetParam().beside) << GetParam().path;
}

// A "." segment passes but ".." does not. "//" names another host without a scheme, and browsers
// read a backslash in a web address as a slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, ScriptAddress,
    testing::Values(PathCase{"a.script", true}, PathCase{"scripts/e2e/level1.script", true},
                    PathCase{"scripts/./a.script", true}, PathCase{"", false},
                    PathCase{"/etc/passwd", false}, PathCase{"//elsewhere.example/a", false},
                    PathCase{"https://elsewhere.example/a", false},
                    PathCase{"javascript:alert(1)", false}, PathCase{"../a.script", false},
                    PathCase{"scripts/../../a", false}, PathCase{"scripts\\a", false},
                    PathCase{"a.script?x=1", false}, PathCase{"a.script#top", false}));

}  // namespace
