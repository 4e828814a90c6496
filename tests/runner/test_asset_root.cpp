// Where the program finds its assets: named, beside it, under its install
// prefix, or the build's own folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AssetRoot.h"

namespace fs = std::filesystem;

namespace {

class AssetRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("dentist-asset-root-" + std::to_string(getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_;
};

TEST_F(AssetRoot, IsFoundAsAnInstalledProgramFindsIt) {
    const fs::path exe = base_ / "bin" / "dentist";
    const fs::path beside = base_ / "bin" / "assets";
    const fs::path prefix = base_ / "share" / "dentist" / "assets";
    const fs::path builtIn = base_ / "source" / "assets";
    // Nothing anywhere: the built-in path, so the message names where we looked last.
    EXPECT_EQ(findAssetRoot(std::nullopt, exe, builtIn), builtIn);
    fs::create_directories(builtIn / "catalog");
    EXPECT_EQ(findAssetRoot(std::nullopt, exe, builtIn), builtIn);
    fs::create_directories(prefix / "catalog");
    EXPECT_EQ(findAssetRoot(std::nullopt, exe, builtIn), prefix);
    fs::create_directories(beside / "catalog");
    EXPECT_EQ(findAssetRoot(std::nullopt, exe, builtIn), beside);
    // A folder named by the player wins, even one that is not there.
    EXPECT_EQ(findAssetRoot(base_ / "mine", exe, builtIn), base_ / "mine");
    // Without a catalog folder a folder called assets is not the game's.
    fs::remove_all(beside / "catalog");
    EXPECT_EQ(findAssetRoot(std::nullopt, exe, builtIn), prefix);
}

}  // namespace
