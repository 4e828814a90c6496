// A PNG cut off in its data, through SDL2_image: refused before the decoder
// sees it, so libpng's own nameless complaint is never printed; the texture
// cache says once which file it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../engine/PngFiles.h"
#include "../engine/TestFiles.h"
#include "platform/sdl/SdlImageLoader.h"

namespace {

namespace fs = std::filesystem;

TEST(BrokenPictureThroughSdlImage, ACutOffPngIsRefusedWithoutTheDecodersMessages) {
    const fs::path dir =
        fs::temp_directory_path() / ("dentist_cut_png_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    using namespace eng::testing;
    const std::string whole = pngWithRows(64, 64, pngRows(64, 64));
    writeBytes(dir / "whole.png", whole);
    writeBytes(dir / "cut.png", whole.substr(0, whole.size() / 2));

    sdl::SdlImageLoader loader;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loader.probe(dir / "whole.png"), eng::Size(64, 64));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(loader.probe(dir / "cut.png"));
        EXPECT_EQ(loader.load(dir / "cut.png"), nullptr);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    fs::remove_all(dir);
}

}  // namespace
