// The web page's picture loader, built natively, goes by the rule the other
// loaders do: a picture beyond the limits or whose data does not decode is
// refused, and so falls back to its placeholder on the page too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "PngFiles.h"
#include "platform/web/StbImageLoader.h"

namespace eng::testing {
namespace {

namespace fs = std::filesystem;

class StbPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dentist_stb_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& bytes) {
        const fs::path file = dir / "picture.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }

    fs::path dir;
    web::StbImageLoader loader;
};

TEST_F(StbPictures, AGoodPngIsTakenAtItsOwnSize) {
    EXPECT_EQ(loader.probe(write(pngFile(16, 8))), Size(16, 8));
}

TEST_F(StbPictures, ABrokenOrGiantPictureIsRefused) {
    for (const auto& broken : brokenPictures())
        EXPECT_EQ(loader.probe(write(broken.bytes)), std::nullopt) << broken.what;
}

TEST_F(StbPictures, NoFileAndAFolderAreRefused) {
    EXPECT_EQ(loader.probe(dir / "none.png"), std::nullopt);
    EXPECT_EQ(loader.probe(dir), std::nullopt);
}

}  // namespace
}  // namespace eng::testing
