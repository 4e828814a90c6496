// Where the desktop game keeps its store, so unlocks and play counts survive
// a restart.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "DesktopApp.h"
#include "core/FileKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test, then puts it back.
class ScopedEnv {
  public:
    // A null value removes the variable, while "" sets it to an empty string; the cases below need
    // both.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because getenv's pointer may not survive the
        // setenv or unsetenv that follows.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was absent, so it is removed again rather than left
        // as "".
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class StorePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePath, FollowsTheXdgDataDirectory) {
    const PathCase& c = GetParam();
    // Both variables must be in place before defaultStoreFile() is called.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultStoreFile(), fs::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StorePath,
    ::testing::Values(
        PathCase{"xdgSet", "/data/me", "/home/me", "/data/me/dentist/store.txt"},
        PathCase{"xdgUnset", nullptr, "/home/me", "/home/me/.local/share/dentist/store.txt"},
        PathCase{"xdgEmpty", "", "/home/me", "/home/me/.local/share/dentist/store.txt"},
        // Relative paths are not valid there and are ignored.
        PathCase{"xdgRelative", "data", "/home/me", "/home/me/.local/share/dentist/store.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorePathRestart, WhatOneRunSavesTheNextReads) {
    const fs::path dir = fs::temp_directory_path() / "dentist_store_restart";
    // The directory name is fixed, so leftovers of an aborted run are cleared; otherwise old
    // values could satisfy the checks.
    fs::remove_all(dir);
    ScopedEnv xdg("XDG_DATA_HOME", dir.c_str());
    const fs::path file = defaultStoreFile();
    fs::create_directories(file.parent_path());
    {
        // The inner scope destroys the first store before the second one opens the same file.
        eng::FileKeyValueStore store(file);
        store.setBool("Unlock_3", true);
        store.setInteger("PlayCount", 4);
    }
    eng::FileKeyValueStore again(file);
    // The fallbacks, false and 0, differ from the saved values, so a lost entry cannot pass.
    EXPECT_TRUE(again.getBool("Unlock_3", false));
    EXPECT_EQ(again.getInteger("PlayCount", 0), 4);
    fs::remove_all(dir);
}

}  // namespace
