// What becomes of a damaged store, and of a save whose last rename fails:
// every damaged copy is kept (up to a bound) under a name the message gives,
// and a save is only a save once the new file is in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/FileKeyValueStore.h"
#include "core/FileSystem.h"

namespace fs = std::filesystem;
using eng::FileKeyValueStore;
using eng::testing::linesOf;
using eng::testing::readBytes;
using eng::testing::writeBytes;

namespace {

// The real file system, whose renames of the temporary over the store fail
// while `failRenames` is set.
class FailingFinalRename : public eng::FileSystem {
  public:
    bool failRenames = true;
    int finalRenames = 0;
    int rename(const fs::path& from, const fs::path& to) override {
        if (from.extension() == ".tmp") {
            ++finalRenames;
            if (failRenames) {
                errno = EIO;
                return -1;
            }
        }
        return FileSystem::rename(from, to);
    }
};

class DamagedStore : public ::testing::Test {
  protected:
    fs::path store() const { return dir_ / "store.txt"; }
    fs::path copy(int n) const {
        return dir_ / (n == 1 ? "store.txt.damaged" : "store.txt.damaged." + std::to_string(n));
    }
    // Opens the store once, as a launch that saves nothing does, and returns what it said.
    std::vector<std::string> launch() const {
        ::testing::internal::CaptureStderr();
        { FileKeyValueStore opened(store()); }
        return linesOf(::testing::internal::GetCapturedStderr());
    }

    eng::testing::TestFolder folder_{"dentist-kv-damaged"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(DamagedStore, EachDamagedStoreIsKeptUnderItsOwnNameAndTheMessageSaysWhich) {
    for (int n = 1; n <= 3; ++n) {
        const std::string scribble = "scribble number " + std::to_string(n) + "\n";
        writeBytes(store(), scribble);
        const std::vector<std::string> said = launch();
        ASSERT_EQ(said.size(), 1u) << n;
        EXPECT_NE(said[0].find("kept as " + copy(n).string()), std::string::npos) << said[0];
        EXPECT_EQ(readBytes(copy(n)), scribble);
    }
    EXPECT_EQ(readBytes(copy(1)), "scribble number 1\n");
    EXPECT_EQ(readBytes(copy(2)), "scribble number 2\n");
}

TEST_F(DamagedStore, ALaunchThatSavesNothingHasAlreadyMovedTheDamagedStoreAside) {
    writeBytes(store(), "dentist-kv 1\ni level 7\nsum 0000000\n");
    ASSERT_EQ(launch().size(), 1u);
    EXPECT_FALSE(fs::exists(store()));
    EXPECT_EQ(readBytes(copy(1)), "dentist-kv 1\ni level 7\nsum 0000000\n");
    // Nothing is damaged any more, so the next launch has nothing to say.
    EXPECT_TRUE(launch().empty());
    EXPECT_FALSE(fs::exists(copy(2)));
}

TEST_F(DamagedStore, OnlyABoundedNumberOfDamagedCopiesIsKept) {
    const int launches = 5 + 3;
    for (int n = 1; n <= launches; ++n) {
        writeBytes(store(), "scribble " + std::to_string(n) + "\n");
        const std::vector<std::string> said = launch();
        ASSERT_EQ(said.size(), 1u);
        const int slot = std::min(n, 5);
        EXPECT_NE(said[0].find("kept as " + copy(slot).string()), std::string::npos) << said[0];
        EXPECT_EQ(said[0].find("replacing") != std::string::npos,
                  n > FileKeyValueStore::kMostDamagedCopies)
            << said[0];
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 5);
    // The earliest copies stay as they were; the newest damage is in the last slot.
    EXPECT_EQ(readBytes(copy(1)), "scribble 1\n");
    EXPECT_EQ(readBytes(copy(5)), "scribble " + std::to_string(launches) + "\n");
}

TEST_F(DamagedStore, AFailedFinalRenameIsNoSaveItIsSaidOnceAndTriedAgain) {
    {
        FileKeyValueStore first(store());
        first.setInteger("LevelPlay1", 1);
        first.flush();
    }
    FailingFinalRename renames;
    ::testing::internal::CaptureStderr();
    {
        FileKeyValueStore opened(store(), renames);
        opened.setInteger("LevelPlay1", 4);
        for (int tick = 0; tick < 120; ++tick) opened.endOfTick();
        EXPECT_TRUE(opened.hasUnsavedWrites());
        EXPECT_GE(renames.finalRenames, 2);
        EXPECT_FALSE(fs::exists(fs::path(store()) += ".tmp"));

        renames.failRenames = false;
        for (int tick = 0; tick <= FileKeyValueStore::kLongestBackOffTicks; ++tick)
            opened.endOfTick();
        EXPECT_FALSE(opened.hasUnsavedWrites());
    }
    const std::vector<std::string> said = linesOf(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("cannot save progress to " + store().string()), std::string::npos)
        << said[0];
    EXPECT_NE(said[1].find("saved again"), std::string::npos) << said[1];
    EXPECT_EQ(FileKeyValueStore(store()).getInteger("LevelPlay1", 0), 4);
}

}  // namespace
