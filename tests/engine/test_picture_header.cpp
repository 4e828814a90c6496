// What a picture file's header says before anything decodes it: JPEG frame
// sizes the right way round, a PNG whose header chunk is damaged, and the
// size limits on either side and in all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PngFiles.h"
#include "core/PictureFile.h"

namespace {

using eng::PictureHeader;

std::string bigEndian16(uint32_t v) {
    return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

// Start of image, a JFIF segment, fill bytes, then a baseline frame header.
std::string jpegHeader(uint32_t width, uint32_t height) {
    std::string jpeg("\xFF\xD8", 2);
    jpeg += std::string("\xFF\xE0", 2) + bigEndian16(16) +
            std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    jpeg += std::string("\xFF\xFF", 2);
    jpeg += std::string("\xFF\xC0", 2) + bigEndian16(17) + '\x08' + bigEndian16(height) +
            bigEndian16(width) + '\x03' + std::string(9, '\x01');
    return jpeg;
}

TEST(PictureHeader, AJpegFrameReadsAsWidthThenHeight) {
    const auto header = eng::readPictureHeader(jpegHeader(640, 480));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, PictureHeader::Format::Jpeg);
    EXPECT_EQ(header->width, 640u);
    EXPECT_EQ(header->height, 480u);
}

TEST(PictureHeader, APngWithAnyFlippedByteInItsHeaderChunkFailsTheCheck) {
    using namespace eng::testing;
    const std::string good = pngWithRows(16, 8, pngRows(16, 8));
    ASSERT_TRUE(eng::pngDecodes(good));
    // The chunk's length, type, data and checksum: bytes 8 to 32.
    for (std::size_t at = 8; at < 33; ++at) {
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        EXPECT_FALSE(eng::pngDecodes(damaged)) << "byte " << at;
    }
}

TEST(PictureHeader, OnePixelPastTheLimitIsRefusedWhicheverSideIsLong) {
    const uint32_t side = eng::kMaxPictureSide;
    // Sides within the pixel budget on their own, and the budget itself.
    const std::vector<std::pair<uint32_t, uint32_t>> within = {{side, 1}, {1, side}, {4096, 4096}};
    const std::vector<std::pair<uint32_t, uint32_t>> beyond = {
        {side + 1, 1}, {1, side + 1}, {4096, 4097}, {4097, 4096}, {0, 10}, {10, 0}};
    using eng::testing::pngSignatureAndHeader;
    for (const auto& [w, h] : within) {
        EXPECT_TRUE(eng::readPictureHeader(pngSignatureAndHeader(w, h))) << w << "x" << h;
        EXPECT_TRUE(eng::readPictureHeader(jpegHeader(w, h))) << w << "x" << h;
    }
    for (const auto& [w, h] : beyond) {
        EXPECT_FALSE(eng::readPictureHeader(pngSignatureAndHeader(w, h))) << w << "x" << h;
        EXPECT_FALSE(eng::readPictureHeader(jpegHeader(w, h))) << w << "x" << h;
    }
}

}  // namespace
