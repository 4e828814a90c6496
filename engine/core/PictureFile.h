// What a picture file is before anything decodes it: the format and size its
// header claims, refused beyond the sizes a phone can draw, and whether a
// PNG's data really decodes to the rows its header asks for. Both the headless
// loader and the drawing one go by these, so a broken picture falls back to
// its catalog size in both, and a header claiming a giant picture is turned
// away before any memory is asked for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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

// A picture file read whole, no larger than kMaxPictureFileBytes, and the
// header it claims, within the limits above.
struct PictureBytes {
    std::string bytes;
    PictureHeader header;
};

// The file as a picture within the limits, or nothing. Every loader reads its
// files through here before any decoder sees a byte.
std::optional<PictureBytes> readPicture(const std::filesystem::path& file);

// pngDecodes or jpegDecodes, as the picture's header says.
bool pictureDecodes(const PictureBytes& picture);

// Every chunk's checksum holds, the image data inflates to at least the rows
// the header asks for, and every row's filter is one PNG knows.
bool pngDecodes(std::string_view bytes);

// A JPEG within the limits whose every scanline decodes (through libjpeg;
// a build without it takes the header's word).
bool jpegDecodes(std::string_view bytes);

}  // namespace eng
