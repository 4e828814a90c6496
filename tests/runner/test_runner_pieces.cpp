// The runner as a host that gives its frames back plays it: in pieces of a
// few ticks, with the host's own store and sound, and with a picture as each
// commented step begins.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptRunner.h"
#include "core/AudioEngine.h"
#include "core/MemoryKeyValueStore.h"

namespace {

// `status` starts at -1, which no test here expects, so a play that never set it can't pass for a
// finished one.
struct Played {
    int status = -1;
    std::string trace;
    std::string err;
};

std::string textOf(std::FILE* f, char* data, size_t size) {
    std::fflush(f);
    return std::string(data, size);
}

// `configure` sets the runner up; `mostTicks` 0 plays it in one go.
template <typename Configure>
Played play(const std::string& text, long long mostTicks, Configure configure) {
    char *out = nullptr, *err = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* outFile = open_memstream(&out, &outSize);
    std::FILE* errFile = open_memstream(&err, &errSize);
    Played p;
    {
        // The runner writes to both streams, so this block ends its life before they are closed.
        ScriptRunner runner(outFile, errFile);
        // Comes before the script is handed over, so that a store, sound or picture hook is in
        // place when the game starts.
        configure(runner);
        if (mostTicks == 0) {
            p.status = runner.run(script::parse(text));
        } else {
            runner.start(script::parse(text));
            // Counts the calls to advance that left something to play. The last call, which
            // returns true, isn't counted, so a script that fits into one piece gives 0.
            int pieces = 0;
            while (!runner.advance(mostTicks)) ++pieces;
            // With no cut in the play, comparing it with the unbroken one would prove nothing.
            EXPECT_GT(pieces, 0) << "the script took no time";
            p.status = runner.status();
        }
    }
    p.trace = textOf(outFile, out, outSize);
    p.err = textOf(errFile, err, errSize);
    std::fclose(outFile);
    std::fclose(errFile);
    // The buffers of open_memstream belong to the caller and may be freed only once their streams
    // are closed.
    std::free(out);
    std::free(err);
    return p;
}

Played play(const std::string& text, long long mostTicks) {
    return play(text, mostTicks, [](ScriptRunner&) {});
}

class InPieces : public testing::TestWithParam<long long> {};

TEST_P(InPieces, PlayTheSameAsInOneGo) {
    // Waits, drags and random input all last over several ticks, so the cuts fall in the middle of
    // them. The fixed seeds make two plays comparable.
    const std::string script =
        "seed 7\nstart teeth_bonding\nwait-for scene teeth_bonding 2\nwait 0.5\ntap 100 200\n"
        "drag 300 300 500 400 9\nhold-drag 10 10 20 20 3\nmoves 20 20 40 40 4\nup 40 40\n"
        "random-input 30 3\nkey back\nwait 1\n";
    const Played whole = play(script, 0);
    ASSERT_EQ(whole.status, 0) << whole.err;
    // Makes sure that the equal traces below cover sound as well.
    ASSERT_NE(whole.trace.find(" sound "), std::string::npos) << "a play with nothing to hear";
    const Played pieces = play(script, GetParam());
    EXPECT_EQ(pieces.status, whole.status) << pieces.err;
    EXPECT_EQ(pieces.trace, whole.trace);
}

// A limit of 1 cuts at each tick; 7 and 60 make longer pieces that end at other points of the
// gestures.
INSTANTIATE_TEST_SUITE_P(Sizes, InPieces, testing::Values(1, 7, 60));

TEST(PiecesEnd, AFailedExpectEndsThePlayWithItsStatus) {
    // The scene is teeth_bonding, so the expectation fails. advance has to report the end then
    // too, or the loop in play would go on.
    const Played p = play("start teeth_bonding\nwait 1\nexpect scene main_screen\nwait 5\n", 4);
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.trace.find("expect FAIL scene main_screen"), std::string::npos) << p.trace;
}

TEST(HostStore, PresetsAreWhatTheKeptStoreMustHold) {
    const std::string script =
        "store LevelPlay1=2\nstore FirstTimeRateUs=true\nstart main_screen\nwait 0.1\n";
    // Copies both values at each level, because the factory runs after this lambda has returned
    // and its parameters are gone.
    auto keptStore = [](int levelPlays, bool rated) {
        return [levelPlays, rated](ScriptRunner& runner) {
            runner.setStoreFactory([levelPlays, rated] {
                auto store = std::make_unique<eng::MemoryKeyValueStore>();
                store->setInteger("LevelPlay1", levelPlays);
                store->setBool("FirstTimeRateUs", rated);
                return store;
            });
        };
    };
    // With a store from the host, the script's `store` lines are traced as expectations on what it
    // holds.
    const Played holds = play(script, 0, keptStore(2, true));
    EXPECT_EQ(holds.status, 0) << holds.trace;
    EXPECT_NE(holds.trace.find("expect ok store LevelPlay1=2"), std::string::npos);
    EXPECT_NE(holds.trace.find("expect ok store FirstTimeRateUs=true"), std::string::npos);

    // The kept 1 differs from the script's 2, which ends the run with status 1 and shows the kept
    // value.
    const Played differs = play(script, 0, keptStore(1, true));
    EXPECT_EQ(differs.status, 1);
    EXPECT_NE(differs.trace.find("expect FAIL store LevelPlay1=2 (kept 1)"), std::string::npos)
        << differs.trace;
    const Played notRated = play(script, 0, keptStore(2, false));
    EXPECT_EQ(notRated.status, 1);
    EXPECT_NE(notRated.trace.find("expect FAIL store FirstTimeRateUs=true (kept false)"),
              std::string::npos)
        << notRated.trace;
}

TEST(HostSound, TheHostsEngineIsTracedAndCounted) {
    // Only compared with null after the play: the engine was handed over to the runner, and may be
    // gone by then.
    eng::SilentAudioEngine* given = nullptr;
    const Played p =
        play("start teeth_bonding\nwait 2\nexpect loops 0\n", 0, [&given](ScriptRunner& runner) {
            runner.setAudioFactory([&given] {
                auto audio = std::make_unique<eng::SilentAudioEngine>();
                given = audio.get();
                return audio;
            });
        });
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_NE(given, nullptr);
    // The music loops while `expect loops 0` holds, so looping music isn't counted among the
    // loops.
    EXPECT_NE(p.trace.find(" music play background5.mp3 loop"), std::string::npos) << p.trace;
}

TEST(StepPictures, OneAsEachCommentedStepBeginsOnceTheGameRunsAndOneAtTheEnd) {
    std::vector<std::string> taken;
    const Played p = play(
        "# before the game: no picture\nseed 1\nstart teeth_bonding\n"
        "# step one\n# still step one\n\nwait 0.1\ntap 1 1 # a trailing comment is no step\n"
        "# step two\nwait 0.1\n# a comment at the end\n",
        0, [&taken](ScriptRunner& runner) {
            runner.setStepPictures("shots/step");
            // Notes the path and reports success without writing a file.
            runner.setScreenshotWriter([&taken](const std::string& path, std::string&) {
                taken.push_back(path);
                return true;
            });
        });
    EXPECT_EQ(p.status, 0) << p.err;
    // Two comment lines in a row make one step, and the comment that ends the script adds no
    // picture beyond the final one: step one, step two and the end give 01 to 03.
    EXPECT_EQ(taken, (std::vector<std::string>{"shots/step01.png", "shots/step02.png",
                                               "shots/step03.png"}));
}

}  // namespace
