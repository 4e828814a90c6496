// The `dentist` command line: every option the README gives, and each refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Options.h"

namespace {

using Args = std::vector<std::string>;
using Mode = HostOptions::Mode;

// A row's `args` go to parseOptions as they stand, `mode` is compared with the mode it set, and
// `check` looks at the fields that row is about. `name` ends up in the test's name, so it has to
// be unique in the table and hold only letters, digits and underscores.
struct Accepted {
    const char* name;
    Args args;
    Mode mode;
    // A plain function pointer, so a row's lambda can't capture anything: what it compares with
    // has to be written inside it.
    void (*check)(const HostOptions&);
};

class OptionsAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(OptionsAccepted, AreRead) {
    HostOptions o;
    std::string error;
    // Stops the test when the line is refused, printing the parser's message, so the checks below
    // don't judge options that were read only in part.
    ASSERT_TRUE(parseOptions(GetParam().args, o, error)) << error;
    EXPECT_EQ(o.mode, GetParam().mode);
    // Still runs when the mode is wrong, so one failure shows both the mode and the fields.
    GetParam().check(o);
}

// Reading ends at --list-screens: the last row passes although --no-such follows it, while the
// refused table has --bogus standing before it and failing.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsAccepted,
    testing::Values(
        Accepted{"none",
                 {},
                 Mode::Window,
                 [](const HostOptions& o) {
                     // These are the values left when an option isn't given. A zero can't come
                     // from the command line, since `--size 0x400` and `--quit-after 0` are both
                     // refused, so zero can only mean unset.
                     EXPECT_EQ(o.width, 0);
                     EXPECT_TRUE(o.ads.empty());
                     EXPECT_EQ(o.quitAfter, 0);
                 }},
        Accepted{"size",
                 {"--size", "1080x1920"},
                 Mode::Window,
                 [](const HostOptions& o) {
                     // The number before the x is the width: 1080x1920 gives width 1080 and height
                     // 1920.
                     EXPECT_EQ(o.width, 1080);
                     EXPECT_EQ(o.height, 1920);
                 }},
        Accepted{
            "ads",
            {"--ad", "banner=120", "--ad", "reward=never", "--ad", "interstitial=after:30"},
            Mode::Window,
            [](const HostOptions& o) {
                // Each --ad adds to the list, in the order given, and keeps its whole KEY=VALUE
                // text. The parentheses around Args keep the macro from splitting the braced list
                // at its commas.
                EXPECT_EQ(o.ads, (Args{"banner=120", "reward=never", "interstitial=after:30"}));
            }},
        Accepted{"store",
                 {"--store", "/tmp/store.txt"},
                 Mode::Window,
                 [](const HostOptions& o) { EXPECT_EQ(o.storeFile, "/tmp/store.txt"); }},
        Accepted{"quitAfter",
                 {"--quit-after", "30"},
                 Mode::Window,
                 [](const HostOptions& o) { EXPECT_DOUBLE_EQ(o.quitAfter, 30); }},
        Accepted{"quitAfterFraction",
                 {"--quit-after", "0.5"},
                 Mode::Window,
                 [](const HostOptions& o) { EXPECT_DOUBLE_EQ(o.quitAfter, 0.5); }},
        Accepted{"assets",
                 {"--assets", "/opt/assets"},
                 Mode::Window,
                 [](const HostOptions& o) { EXPECT_EQ(o.assets, "/opt/assets"); }},
        Accepted{"script",
                 {"--headless", "--script", "a.script"},
                 Mode::Script,
                 [](const HostOptions& o) {
                     // --headless and --script alone draw nothing; `render` needs its own option.
                     EXPECT_EQ(o.script, "a.script");
                     EXPECT_FALSE(o.render);
                 }},
        Accepted{"scriptFirst",
                 {"--script", "a.script", "--assets", "x", "--headless"},
                 Mode::Script,
                 [](const HostOptions& o) {
                     // --script stands before --headless here, so whether the two go together
                     // can't be decided until the rest of the line has been read.
                     EXPECT_EQ(o.script, "a.script");
                     EXPECT_EQ(o.assets, "x");
                 }},
        Accepted{"render",
                 {"--headless", "--render", "--script", "a.script"},
                 Mode::Script,
                 [](const HostOptions& o) { EXPECT_TRUE(o.render); }},
        Accepted{"stepPictures",
                 {"--headless", "--render", "--step-pictures", "shots/step", "--script", "a"},
                 Mode::Script,
                 [](const HostOptions& o) { EXPECT_EQ(o.stepPictures, "shots/step"); }},
        Accepted{"listScreens", {"--list-screens"}, Mode::ListScreens, [](const HostOptions&) {}},
        Accepted{"listScreensStopsReading",
                 {"--list-screens", "--no-such"},
                 Mode::ListScreens,
                 [](const HostOptions&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    Args args;
    // Kept to the words that matter, so the rest of a message can be reworded without touching the
    // table.
    const char* says;  // part of the message
};

class OptionsRefused : public testing::TestWithParam<Refused> {};

TEST_P(OptionsRefused, SayWhy) {
    HostOptions o;
    std::string error;
    // Only the return value and the message count here; what a refused line leaves in `o` isn't
    // checked.
    EXPECT_FALSE(parseOptions(GetParam().args, o, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The rows run from unknown words through missing and bad values to options that need one another.
// `inf` and `nan` are there because the usual number readers accept both, and nan answers false to
// every ordering test, so a check such as "is it below zero" wouldn't catch it. `30s` and
// `300x400junk` demand that the whole value is used up, not just its start.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsRefused,
    testing::Values(
        Refused{"unknown", {"--fullscreen"}, "unknown option --fullscreen"},
        Refused{"unknownAfterGood", {"--size", "300x400", "-x"}, "unknown option -x"},
        Refused{"bareWord", {"script.txt"}, "unknown option script.txt"},
        Refused{"listAfterUnknown", {"--bogus", "--list-screens"}, "unknown option --bogus"},
        Refused{"sizeWithoutValue", {"--size"}, "--size needs a value"},
        Refused{"scriptWithoutValue", {"--headless", "--script"}, "--script needs a value"},
        Refused{"adWithoutValue", {"--ad"}, "--ad needs a value"},
        Refused{"storeWithoutValue", {"--store"}, "--store needs a value"},
        Refused{"assetsWithoutValue", {"--assets"}, "--assets needs a value"},
        Refused{"quitWithoutValue", {"--quit-after"}, "--quit-after needs a value"},
        Refused{"sizeJunk", {"--size", "300x400junk"}, "--size takes WxH"},
        Refused{"sizeNoX", {"--size", "300"}, "--size takes WxH"},
        Refused{"sizeZero", {"--size", "0x400"}, "--size takes WxH"},
        Refused{"sizeNegative", {"--size", "-3x400"}, "--size takes WxH"},
        Refused{"sizeHuge", {"--size", "20000x400"}, "--size takes WxH"},
        Refused{"sizeFraction", {"--size", "300.5x400"}, "--size takes WxH"},
        Refused{"quitZero", {"--quit-after", "0"}, "--quit-after takes seconds"},
        Refused{"quitNegative", {"--quit-after", "-5"}, "--quit-after takes seconds"},
        Refused{"quitWord", {"--quit-after", "soon"}, "--quit-after takes seconds"},
        Refused{"quitTrailing", {"--quit-after", "30s"}, "--quit-after takes seconds"},
        Refused{"quitNotFinite", {"--quit-after", "inf"}, "--quit-after takes seconds"},
        Refused{"quitNan", {"--quit-after", "nan"}, "--quit-after takes seconds"},
        Refused{"adUnknownKey", {"--ad", "colour=red"}, "colour"},
        Refused{"adBadBanner", {"--ad", "banner=tall"}, "banner"},
        Refused{"headlessWithoutScript", {"--headless"}, "--headless needs --script"},
        Refused{"scriptWithoutHeadless", {"--script", "a.script"}, "go with --headless"},
        Refused{"renderWithoutHeadless", {"--render"}, "go with --headless"},
        Refused{"stepPicturesWithoutRender",
                {"--headless", "--script", "a", "--step-pictures", "p"},
                "--step-pictures needs --render"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
