// What a picture file is before anything decodes it: the format and size its
// header claims, refused beyond the sizes a phone can draw, and whether a
// PNG's data really decodes to the rows its header asks for. Both the headless
// loader and the drawing one go by these, so a broken picture falls back to
// its catalog size in both, and a header claiming a giant picture is turned
// away before any memory is asked for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The largest picture either side, and in all: 64 MB of RGBA.
constexpr uint32_t kMaxPictureSide = 8192;
constexpr uint64_t kMaxPicturePixels = 4096ull * 4096ull;
// A picture file larger than this is not read at all.
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

struct PictureHeader {
    enum class Format { Png, Jpeg };
    Format format;
    uint32_t width;
    uint32_t height;
};

// The header of a PNG or JPEG within the limits above, or nothing.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// Every chunk's checksum holds, the image data inflates to at least the rows
// the header asks for, and every row's filter is one PNG knows.
bool pngDecodes(std::string_view bytes);

// A JPEG within the limits whose every scanline decodes (through libjpeg;
// a build without it takes the header's word).
bool jpegDecodes(std::string_view bytes);

}  // namespace eng
