// The file store on a hostile file system: a store it cannot open, a damaged
// one, saves that fail, a FIFO where the file should be, the order of the
// calls one save makes, and kills in the middle of saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/FileKeyValueStore.h"
#include "core/FileSystem.h"

namespace fs = std::filesystem;
using eng::FileKeyValueStore;
using eng::KeyValueMap;
using eng::testing::readBytes;
using eng::testing::writeBytes;

namespace {

// Splits captured stderr so that a test can count messages. A closing newline adds no empty line:
// "a\nb\n" gives two lines, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        // With no newline left, `end` is npos. The substr above has already taken the rest of the
        // text, and npos + 1 would wrap to 0 and start over from the beginning.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The real file system, with every open, write, fsync, rename and unlink
// logged by file name ("fsync progress.kv.tmp"), and any of them made to fail
// with a chosen errno ("write progress.kv.tmp" -> ENOSPC).
class RecordingFileSystem : public eng::FileSystem {
  public:
    std::vector<std::string> calls;
    // Keyed by the exact text of the logged call. An entry fails every matching call until the
    // test clears it, not just the next one.
    std::map<std::string, int> failures;

    int open(const fs::path& path, int flags, mode_t mode) override {
        if (failed("open", path.filename())) return -1;
        const int fd = FileSystem::open(path, flags, mode);
        // write and fsync see only a descriptor, so the name is kept here for their log entries
        // and failure lookups.
        if (fd >= 0) names_[fd] = path.filename();
        return fd;
    }
    ssize_t write(int fd, const void* buffer, std::size_t bytes) override {
        if (failed("write", names_[fd])) return -1;
        return FileSystem::write(fd, buffer, bytes);
    }
    int fsync(int fd) override {
        if (failed("fsync", names_[fd])) return -1;
        return FileSystem::fsync(fd);
    }
    // Not logged, so closes never show up in an expected call order. The name goes first, since
    // the system may hand the same number to the next file opened.
    int close(int fd) override {
        names_.erase(fd);
        return FileSystem::close(fd);
    }
    int rename(const fs::path& from, const fs::path& to) override {
        // Both names form the key, because one save can make two renames and a test may want only
        // one of them to fail.
        if (failed("rename", from.filename().string() + " " + to.filename().string())) return -1;
        return FileSystem::rename(from, to);
    }
    int unlink(const fs::path& path) override {
        if (failed("unlink", path.filename())) return -1;
        return FileSystem::unlink(path);
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

  private:
    // Logs the call before deciding its fate, so `count` includes attempts made to fail. errno is
    // set last, after the string and map work that could overwrite it.
    bool failed(const std::string& name, const std::string& file) {
        const std::string call = name + " " + file;
        calls.push_back(call);
        const auto it = failures.find(call);
        if (it == failures.end() || it->second == 0) return false;
        errno = it->second;
        return true;
    }
    std::map<int, std::string> names_;
};

class StoreFaults : public ::testing::Test {
  protected:
    StoreFaults() {
        // The process id keeps test processes running side by side apart, and the counter does so
        // for tests within one process. The folder is still emptied first, as an earlier process
        // may have had the same id.
        dir_ = fs::temp_directory_path() / ("dentist-kv-faults-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter_++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~StoreFaults() override {
        std::error_code error;
        // The overload taking an error code reports a failure instead of throwing, which a
        // destructor must not do.
        fs::remove_all(dir_, error);
    }
    fs::path storePath() const { return dir_ / "progress.kv"; }
    fs::path backupPath() const { return dir_ / "progress.kv.bak"; }
    fs::path damagedPath() const { return dir_ / "progress.kv.damaged"; }

    // A main file holding `second_` and a backup holding `first_`.
    void saveTwice() const {
        // Two flushes are needed: only the second finds a main file to move to the backup name.
        // That leaves level 1 in the backup and level 2 in the main file.
        FileKeyValueStore store(storePath());
        store.setInteger("level", 1);
        store.flush();
        store.setInteger("level", 2);
        store.setBool("Unlock_3", true);
        store.flush();
    }

    fs::path dir_;
    static inline int counter_ = 0;
    const KeyValueMap second_ = {{"level", 2}, {"Unlock_3", true}};
};

// Syncing the temporary first means the store's name never points at data that may not have
// reached the disk. The renames themselves are entries in the folder, so the folder is synced
// after them.
TEST_F(StoreFaults, OneSaveSyncsTheTemporaryBeforeTheRenamesAndTheFolderAfterThem) {
    saveTwice();
    RecordingFileSystem recorder;
    {
        FileKeyValueStore store(storePath(), recorder);
        // Drops what the constructor did to load the store, leaving only the calls of the save.
        recorder.calls.clear();
        store.setInteger("level", 3);
        store.flush();
    }
    const std::string folder = dir_.filename();
    const std::vector<std::string> expected = {
        "open progress.kv.tmp",
        "write progress.kv.tmp",
        "fsync progress.kv.tmp",
        "rename progress.kv progress.kv.bak",
        "rename progress.kv.tmp progress.kv",
        "open " + folder,
        "fsync " + folder,
    };
    // Compared after the store is destroyed, so this also checks that closing a store with nothing
    // left to save makes no further logged call.
    EXPECT_EQ(recorder.calls, expected);
}

TEST_F(StoreFaults, AStoreThatCannotBeOpenedIsLeftAloneAndSaidOnce) {
    // As a file of mode 000, or one left owned by root, would refuse us.
    for (const int error : {EACCES, EPERM, EIO, ELOOP}) {
        saveTwice();
        const std::string mainBefore = readBytes(storePath());
        const std::string backupBefore = readBytes(backupPath());
        RecordingFileSystem recorder;
        recorder.failures["open progress.kv"] = error;
        ::testing::internal::CaptureStderr();
        {
            FileKeyValueStore store(storePath(), recorder);
            // Only the main file refuses to open. The backup is readable and holds level 1, yet it
            // must not stand in: a store that cannot be opened is not treated as a missing or
            // damaged one.
            EXPECT_TRUE(store.values().empty()) << error;
            store.setInteger("level", 9);
            for (int tick = 0; tick < 100; ++tick) store.endOfTick();
            store.flush();
            // The value still lives in memory for this run, even though it is not written out.
            EXPECT_EQ(store.getInteger("level", 0), 9) << error;
        }
        const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());
        ASSERT_EQ(said.size(), 1u) << error;
        EXPECT_NE(said[0].find(storePath().string()), std::string::npos) << said[0];
        // Without an open of the temporary, no save was even begun, in spite of 100 ticks, a flush
        // and the destructor.
        EXPECT_EQ(recorder.count("open progress.kv.tmp"), 0) << error;
        EXPECT_EQ(readBytes(storePath()), mainBefore) << error;
        EXPECT_EQ(readBytes(backupPath()), backupBefore) << error;
        fs::remove(storePath());
        fs::remove(backupPath());
    }
}

TEST_F(StoreFaults, ADamagedStoreIsKeptBesideTheFileThatReplacesIt) {
    for (const bool withBackup : {false, true}) {
        if (withBackup) saveTwice();
        writeBytes(storePath(), "dentist-kv 1\ni level 7\nsum 0000000\n");
        {
            FileKeyValueStore store(storePath());
            store.setInteger("coins", 5);
            store.endOfTick();
        }
        EXPECT_EQ(readBytes(damagedPath()), "dentist-kv 1\ni level 7\nsum 0000000\n") << withBackup;
        // Level 7 from the damaged file must not come back. With a backup the store resumes from
        // its level 1 and ends as level 1 and coins 5; without one it holds coins 5 alone.
        KeyValueMap expected = withBackup ? KeyValueMap{{"level", 1}} : KeyValueMap{};
        expected["coins"] = 5;
        EXPECT_EQ(FileKeyValueStore(storePath()).values(), expected) << withBackup;
        // A damaged copy left behind would make the next round's copy take another name. Removing
        // a path that does not exist is no error here.
        for (const fs::path& p : {storePath(), backupPath(), damagedPath()}) fs::remove(p);
    }
}

TEST_F(StoreFaults, AFailedSaveIsSaidOnceTriedLessAndLessOftenAndKeepsTheGoodFile) {
    saveTwice();
    const std::string mainBefore = readBytes(storePath());
    RecordingFileSystem recorder;
    recorder.failures["write progress.kv.tmp"] = ENOSPC;
    ::testing::internal::CaptureStderr();
    FileKeyValueStore store(storePath(), recorder);
    store.setInteger("level", 5);
    constexpr int kTicks = 60 * 60;
    for (int tick = 0; tick < kTicks; ++tick) store.endOfTick();
    const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());

    const int attempts = recorder.count("write progress.kv.tmp");
    EXPECT_GE(attempts, 3);
    // Bounds the tries by the longest wait: twice as many as if every wait were that long, plus 12
    // for the short early ones. Were the constant 600, this would be 2 * 3600 / 600 + 12 = 24.
    EXPECT_LE(attempts, 2 * kTicks / FileKeyValueStore::kLongestBackOffTicks + 12);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(storePath().string()), std::string::npos) << said[0];
    EXPECT_EQ(readBytes(storePath()), mainBefore);
    EXPECT_FALSE(fs::exists(dir_ / "progress.kv.tmp"));
    EXPECT_TRUE(store.hasUnsavedWrites());

    // Room on the disk again: the next try lands within the longest back-off.
    recorder.failures.clear();
    for (int tick = 0; tick < FileKeyValueStore::kLongestBackOffTicks && store.hasUnsavedWrites();
         ++tick) {
        store.endOfTick();
    }
    EXPECT_FALSE(store.hasUnsavedWrites());
    // Read through a second store, since `store` would answer from memory whether or not the value
    // had reached the disk.
    EXPECT_EQ(FileKeyValueStore(storePath()).getInteger("level", 0), 5);
}

TEST_F(StoreFaults, AFifoWhereTheStoreShouldBeDoesNotHang) {
    ASSERT_EQ(::mkfifo(storePath().c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    // Opening a FIFO for reading normally waits for a writer. On a thread of its own, such a wait
    // becomes a failure after ten seconds rather than a test run that never ends.
    auto opened = std::async(std::launch::async, [this] {
        FileKeyValueStore store(storePath());
        store.setInteger("level", 4);
        store.endOfTick();
        return store.values();
    });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the blocked open go, so the test ends.
        const int writer = ::open(storePath().c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails at once if nobody is reading the FIFO, so there
        // may be nothing to close.
        if (writer >= 0) ::close(writer);
        opened.wait();
        ::testing::internal::GetCapturedStderr();
        FAIL() << "opening a FIFO as the store blocked";
    }
    EXPECT_EQ(opened.get(), (KeyValueMap{{"level", 4}}));
    ::testing::internal::GetCapturedStderr();
    // Not ours to replace.
    struct stat info {};
    // The store has by now ended a tick with a new value and been destroyed, so any save over the
    // FIFO would have happened. lstat looks at the path itself without following a link.
    ASSERT_EQ(::lstat(storePath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A child saves three keys with one value, one save after another, starting
// from what the last child left; each is killed at some point of a save. The
// file must always hold one whole save: the three keys equal, never behind
// the previous round.
TEST_F(StoreFaults, KillsDuringSavesLeaveTheOldOrTheNewValues) {
    int last = 0;
    // Where a child needs longer for its first save (a slow or emulated
    // processor), the waits grow until saves land within them.
    useconds_t slowdown = 1;
    // The wait before each kill varies so that it lands at different points of a save: round 0
    // waits 300 microseconds, round 1 waits 300 + 7919 % 4000 = 4219, each times `slowdown`.
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileKeyValueStore store(storePath());
            // Has no end condition: the child must never fall through into the parent's checks,
            // and only the kill stops it. Counting on from the stored value keeps n rising from
            // child to child.
            for (int n = store.getInteger("a", 0) + 1;; ++n) {
                for (const char* key : {"a", "b", "c"}) store.setInteger(key, n);
                store.flush();
            }
        }
        ::usleep(slowdown * static_cast<useconds_t>(300 + (round * 7919) % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by exiting would mean the round tested no kill at all.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const KeyValueMap values = FileKeyValueStore(storePath()).values();
        // An empty store is right only while no earlier round has found a save. The waits then
        // double, up to 64 times the first, and the round has nothing more to compare.
        if (values.empty()) {
            EXPECT_EQ(last, 0) << "round " << round << ": a completed save was lost";
            if (slowdown < 64) slowdown *= 2;
            continue;
        }
        ASSERT_EQ(values.size(), 3u) << "round " << round;
        const int a = std::get<int>(values.at("a"));
        EXPECT_EQ(values.at("b"), eng::KeyValue{a}) << "round " << round;
        EXPECT_EQ(values.at("c"), eng::KeyValue{a}) << "round " << round;
        // Equal is allowed, as the kill may come before this child's first save is in place.
        EXPECT_GE(a, last) << "round " << round;
        last = a;
    }
    // Without this, 40 rounds that all found an empty store would pass without ever checking a
    // saved value.
    EXPECT_GT(last, 0);
}

}  // namespace
