// The script runner against lines and files meant to break it: each bad line
// stops the run with exit status 2 and names its line; files that are not
// scripts are refused without waiting or reading for ever; random input
// plays the same way twice for one seed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>

#include "RunnerHarness.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "core/AudioEngine.h"
#include "core/Director.h"

namespace fs = std::filesystem;

namespace {

struct BadLine {
    const char* what;
    std::string text;
    // Matched as a substring, so the rest of the wording may change freely.
    const char* message;  // what stderr must say besides the line
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.what;
}

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, StopTheRunWithStatus2NamingTheLine) {
    const BadLine& c = GetParam();
    const Outcome r = runText("start coin_panal\n" + c.text + "\nwait 1\n");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("script line 2:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    ::testing::Values(
        BadLine{"numbers to spare", "tap 100 200 300", "tap takes 2 numbers"},
        // 71582788.3 s and 35791395 s are more ticks than an int holds.
        BadLine{"wait past the tick count", "wait 71582788.3", "at most 86400 seconds"},
        BadLine{"wait of a whole tick count", "wait 35791395", "at most 86400 seconds"},
        BadLine{"wait a little over a day", "wait 86400.5", "at most 86400 seconds"},
        BadLine{"drag with too many moves", "drag 1 1 2 2 5184001", "count must be"},
        BadLine{"moves with no end", "moves 1 1 2 2 1e12", "count must be"},
        BadLine{"tap beyond a float", "tap 1e39 5", "'1e39' is not a number"},
        BadLine{"move below a float", "move 5 -1e39", "'-1e39' is not a number"},
        BadLine{"infinite down", "down inf 5", "'inf' is not a number"},
        BadLine{"seed past 32 bits", "seed 4294967296", "seed must be a whole number"},
        BadLine{"fractional seed", "seed 1.5", "seed must be a whole number"},
        BadLine{"random input for no time", "random-input 0", "more than 0 seconds"},
        BadLine{"random input past a day", "random-input 90000 1", "at most 86400"},
        // As for wait: a day at most, and 1e38 s is more ticks than a long holds.
        BadLine{"wait-for past a day", "wait-for scene teeth_bonding 86400.5", "at most 86400"},
        BadLine{"wait-for of no end", "wait-for scene teeth_bonding 1e38", "at most 86400"}),
    [](const auto& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "numbers to spare" becomes
        // "numbers_to_spare". Two descriptions that differ only in punctuation would collide.
        for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

TEST(ScriptRunner, TakesAnySeedOf32Bits) {
    // The last seed is 2^32 - 1, the largest that fits; the bad lines above refuse the next
    // number, 4294967296.
    for (const char* seed : {"0", "1000000000", "4294967295"}) {
        const Outcome r = runText(std::string("seed ") + seed + "\nstart coin_panal\nwait 0.1\n");
        EXPECT_EQ(r.status, 0) << seed << ": " << r.err;
    }
}

TEST(ScriptRunner, AHugeWordIsCutShortInTheMessage) {
    // 10 shifted left by 20 is 10,485,760 characters, far beyond the 300 allowed for the whole
    // message.
    const std::string word(10u << 20, 'x');
    // The word is tried as a number, as a scene name and as a time limit.
    for (const std::string& text :
         {"tap " + word + " 1\n", "start " + word + "\n", "wait-for scene x " + word + "\n"}) {
        const Outcome r = runText(text);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("script line 1:"), std::string::npos);
        // The failure text is cut as well, so a regression does not flood the test log with
        // megabytes.
        EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
    }
}

class ScriptFiles : public ::testing::Test {
  protected:
    ScriptFiles() {
        // The process id keeps test processes running at the same time out of each other's
        // directories.
        dir_ = fs::temp_directory_path() / ("dentist-scripts-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ScriptFiles() override {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    fs::path dir_;
};

TEST_F(ScriptFiles, WhatIsNotARegularFileIsRefusedAtOnce) {
    const fs::path fifo = dir_ / "pipe.script";
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir_.string(), std::string("/dev/zero"), fifo.string(),
                                    (dir_ / "absent.script").string()}) {
        // Runs on another thread so that a hang becomes a test failure. Capturing path by
        // reference is sound because both branches wait for the thread before the loop moves on.
        auto run = std::async(std::launch::async, [&path] { return runFile(path); });
        if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Lets a blocked open go, so the test can end.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing succeeds only if a reader has the pipe open, and
            // otherwise returns -1. Opening it releases a blocked reader, and closing it gives
            // that reader end of file.
            if (writer >= 0) ::close(writer);
            run.wait();
            ADD_FAILURE() << path << " kept the runner waiting";
            continue;
        }
        const Outcome r = run.get();
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_NE(r.err.find("cannot read script"), std::string::npos) << path << ": " << r.err;
        // Refusal has to come before any normal output is written.
        EXPECT_EQ(r.out, "") << path;
    }
}

TEST(ScriptRunner, RandomInputPlaysTheSameForOneSeedAndStaysOnTheScreenSize) {
    const std::string script = "seed 5\nstart main_screen\nrandom-input 30 11\nnodes\n";
    const Outcome first = runText(script);
    const Outcome second = runText(script);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // Guards the comparison above, which two empty outputs would also satisfy.
    EXPECT_NE(first.out.find(" nodes "), std::string::npos) << first.out;
    // Only the last number of random-input changes, from 11 to 12, while the seed line stays the
    // same. The differing output shows that this number steers the input.
    const Outcome other = runText("seed 5\nstart main_screen\nrandom-input 30 12\nnodes\n");
    EXPECT_NE(first.out, other.out);
}

}  // namespace

namespace {

// The runner reads every sound as it is played; nothing of a long run is kept
// but what the next `expect sound` needs.
TEST(ScriptRunner, KeepsNoGrowingRecordOfTheSoundsOfALongRun) {
    // Declared before the runner, so they are destroyed after it and its streams stay open for its
    // whole life.
    Capture out, err;
    ScriptRunner runner(out.file(), err.file());
    ASSERT_EQ(runner.run(script::parse("seed 3\nstart teeth_bonding\nrandom-input 600 5\n")), 0)
        << err.text();
    // Shows that sounds did play; in a silent run the short record below would prove nothing.
    EXPECT_NE(out.text().find(" sound "), std::string::npos);
    // The pointer form of dynamic_cast gives null for another engine type, and the assertion then
    // stops the test before the pointer is used. The runner is still alive here.
    auto* audio = dynamic_cast<eng::RecordingAudioEngine*>(&eng::Director::instance().audio());
    ASSERT_NE(audio, nullptr);
    // A small fixed bound: a record that grew with the 600 seconds of input would exceed it.
    EXPECT_LE(audio->calls().size(), 16u);
}

}  // namespace
