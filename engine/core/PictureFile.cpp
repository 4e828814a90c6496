// Picture headers and the PNG decode check.
#include "core/PictureFile.h"

#include "core/FileSystem.h"

#ifdef DENTIST_HAVE_ZLIB
#include <zlib.h>
#endif

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#ifdef DENTIST_HAVE_JPEG
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>
#endif

namespace eng {

namespace {

// Reads the format and size a PNG or JPEG claims, refuses sizes beyond the limits, and checks that
// the pixel data decodes without keeping any pixels. Both decode checks go through
// readPictureHeader first. For a PNG, rowPlan works out the expected rows from the IHDR data and
// RowWalker follows the inflated bytes against them; for a JPEG, libjpeg decodes into one scratch
// row. A build lacking the library for a format goes by the header alone. The big-endian helpers
// check no bounds, so callers must make sure the bytes are there.
uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t bigEndian16(std::string_view bytes, std::size_t at) {
    // Without the uint8_t casts, a byte of 0x80 or more would sign-extend where char is signed and
    // overwrite the higher bits.
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8 |
           static_cast<uint8_t>(bytes[at + 1]);
}

// 8192 by 2048 just fits, being equal to 4096 * 4096; 8192 by 4096 passes both side checks but has
// twice the pixels allowed.
bool withinLimits(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           static_cast<uint64_t>(width) * height <= kMaxPicturePixels;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::optional<PictureHeader> pngHeader(std::string_view bytes) {
    // 24 bytes reach the end of the height: signature 8, chunk length 4, type 4, width 4, height
    // 4.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kPngSignature) return std::nullopt;
    // rowPlan relies on the length of 13, as it reads the chunk's data up to index 12.
    if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureHeader{PictureHeader::Format::Png, bigEndian32(bytes, 16),
                         bigEndian32(bytes, 20)};
}

// The first frame header (SOFn) after the start of image, past any markers.
std::optional<PictureHeader> jpegHeader(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<uint8_t>(bytes[0]) != 0xFF ||
        static_cast<uint8_t>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, so the last 0xFF of a run is still paired with the marker code
            // after it.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const uint32_t length = bigEndian16(bytes, at + 2);
        // The length counts its own two bytes, so less than 2 is malformed. A segment at 2 with
        // length 16 puts the next marker at 2 + 2 + 16 = 20.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the SOF range but are not frame headers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker and length come one byte of precision, the height at 5 and then the
            // width at 7, so nine bytes must be present.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return PictureHeader{PictureHeader::Format::Jpeg, bigEndian16(bytes, at + 7),
                                 bigEndian16(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

#ifdef DENTIST_HAVE_ZLIB
// The filtered rows of the image data: bytes per row (filter byte included)
// and their number, one entry a pass (seven when interlaced).
struct RowPlan {
    std::vector<std::pair<uint64_t, uint32_t>> passes;
    uint64_t total() const {
        uint64_t sum = 0;
        for (const auto& [rowBytes, rows] : passes) sum += rowBytes * rows;
        return sum;
    }
};

std::optional<RowPlan> rowPlan(std::string_view ihdr) {
    const uint32_t width = bigEndian32(ihdr, 0);
    const uint32_t height = bigEndian32(ihdr, 4);
    const uint8_t depth = static_cast<uint8_t>(ihdr[8]);
    const uint8_t colour = static_cast<uint8_t>(ihdr[9]);
    // PNG defines only method 0 for compression and filtering; interlacing is 0 for none or 1 for
    // Adam7.
    if (ihdr[10] != 0 || ihdr[11] != 0 || static_cast<uint8_t>(ihdr[12]) > 1) return std::nullopt;
    int channels = 0;
    bool depthOk = false;
    // The colour type fixes the samples per pixel and the bit depths allowed with it; a pair
    // outside the PNG standard is refused.
    switch (colour) {
        case 0:
            channels = 1;
            depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 3:
            channels = 1;
            depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 2:
        case 4:
        case 6:
            channels = colour == 2 ? 3 : colour == 4 ? 2 : 4;
            depthOk = depth == 8 || depth == 16;
            break;
        default:
            return std::nullopt;
    }
    if (!depthOk) return std::nullopt;
    const auto rowBytes = [&](uint32_t pixels) {
        // One filter byte plus the pixel bits rounded up to whole bytes: 10 pixels of 1 bit take 1
        // + (10 + 7) / 8 = 3 bytes.
        return 1 + (static_cast<uint64_t>(pixels) * channels * depth + 7) / 8;
    };
    RowPlan plan;
    if (ihdr[12] == 0) {
        plan.passes.emplace_back(rowBytes(width), height);
        return plan;
    }
    struct Pass {
        // The first pixel of a pass and the steps between its pixels.
        uint32_t x, y, dx, dy;
    };
    constexpr std::array<Pass, 7> kAdam7 = {{{0, 0, 8, 8},
                                             {4, 0, 8, 8},
                                             {0, 4, 4, 8},
                                             {2, 0, 4, 4},
                                             {0, 2, 2, 4},
                                             {1, 0, 2, 2},
                                             {0, 1, 1, 2}}};
    for (const Pass& p : kAdam7) {
        // Rounds up, and the comparison keeps the unsigned subtraction from wrapping. In the
        // second pass (x 4, dx 8) a width of 5 gives (1 + 7) / 8 = 1 column, a width of 4 none.
        const uint32_t w = width > p.x ? (width - p.x + p.dx - 1) / p.dx : 0;
        const uint32_t h = height > p.y ? (height - p.y + p.dy - 1) / p.dy : 0;
        // An empty pass has no bytes in the stream, not even filter bytes, and RowWalker needs
        // every listed pass to have rows.
        if (w > 0 && h > 0) plan.passes.emplace_back(rowBytes(w), h);
    }
    return plan;
}

// Follows the inflated bytes row by row, checking each row's filter byte.
class RowWalker {
  public:
    // left_ reads plan_, not the moved-from parameter, so plan_ must stay declared before it.
    explicit RowWalker(RowPlan plan) : plan_(std::move(plan)), left_(plan_.total()) {}
    // The position is kept between calls, so a row may be split over several buffers. With 5-byte
    // rows, a buffer of 3 leaves inRow_ at 3 and the next call takes 2 more before expecting a
    // filter byte.
    bool take(const unsigned char* data, std::size_t size) {
        // Stopping at left_ == 0 ignores surplus bytes and keeps pass_ from indexing past the last
        // pass.
        for (std::size_t i = 0; i < size && left_ > 0;) {
            const auto& [rowBytes, rows] = plan_.passes[pass_];
            if (inRow_ == 0 && data[i] > 4) return false;
            const uint64_t step = std::min<uint64_t>(rowBytes - inRow_, size - i);
            i += step;
            inRow_ += step;
            left_ -= step;
            if (inRow_ == rowBytes) {
                inRow_ = 0;
                if (++row_ == rows) {
                    row_ = 0;
                    ++pass_;
                }
            }
        }
        return true;
    }
    bool complete() const { return left_ == 0; }

  private:
    RowPlan plan_;
    uint64_t left_;
    std::size_t pass_ = 0;
    uint32_t row_ = 0;
    uint64_t inRow_ = 0;
};
#endif

#ifdef DENTIST_HAVE_JPEG
struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to it, which jpegFailed casts to
    // the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit not return, and its default ends the process; this jumps back
// to the setjmp instead.
[[noreturn]] void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr /*info*/) {}

// Decodes every scanline into one row of scratch that the library owns, so
// nothing of ours needs unwinding when it gives up.
bool jpegDecodesWithLibjpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFailed;
    error.manager.output_message = jpegQuiet;
    // Set before jpeg_create_decompress, so the jump target exists for every call that may fail. A
    // failure lands here with a nonzero value, and the decoder's memory is released.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // The size is checked again as libjpeg itself read it, before jpeg_start_decompress allocates
    // its working buffers.
    const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
                    withinLimits(info.image_width, info.image_height) &&
                    jpeg_start_decompress(&info);
    if (ok) {
        JSAMPARRAY row =
            (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                      info.output_width * info.output_components, 1);
        while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}
#endif

}  // namespace

bool jpegDecodes(std::string_view bytes) {
    const std::optional<PictureHeader> header = readPictureHeader(bytes);
    if (!header || header->format != PictureHeader::Format::Jpeg) return false;
#ifdef DENTIST_HAVE_JPEG
    return jpegDecodesWithLibjpeg(bytes);
#else
    return true;
#endif
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    std::optional<PictureHeader> header = pngHeader(bytes);
    if (!header) header = jpegHeader(bytes);
    if (!header || !withinLimits(header->width, header->height)) return std::nullopt;
    return header;
}

bool pngDecodes(std::string_view bytes) {
    const std::optional<PictureHeader> header = readPictureHeader(bytes);
    if (!header || header->format != PictureHeader::Format::Png) return false;
#ifndef DENTIST_HAVE_ZLIB
    // The web build has no zlib of its own: there the browser's decoding
    // alone says whether a picture is good, and a bad one falls back then.
    return true;
#else
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    std::optional<RowWalker> rows;
    bool palette = false, ok = true, ended = false, inData = false, dataDone = false;
    // Reused for each piece of output, so memory use does not grow with the picture.
    std::array<unsigned char, 1 << 16> out;
    for (std::size_t at = 8; ok && !ended;) {
        // Decoders stop once they have every row, so a file cut off after its
        // data still draws; one cut off before it does not.
        const uint32_t length = bytes.size() - at < 12 ? 0 : bigEndian32(bytes, at);
        // Length, type and checksum take 12 bytes around the data. Comparing with what is left,
        // rather than adding to at, cannot overflow, and it keeps at within the file.
        if (bytes.size() - at < 12 || length > bytes.size() - at - 12) {
            ok = rows && rows->complete();
            break;
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        const auto* typed = reinterpret_cast<const Bytef*>(type.data());
        // A PNG checksum covers the type and the data but not the length.
        const uLong sum = crc32(crc32(0L, typed, 4), reinterpret_cast<const Bytef*>(data.data()),
                                static_cast<uInt>(length));
        if (sum != bigEndian32(bytes, at + 8 + length)) ok = false;
        // Image data chunks must be consecutive; once another chunk follows them, a later IDAT is
        // refused.
        if (inData && type != "IDAT") dataDone = true;
        if (!ok) break;
        // Fills rows before any IDAT uses it. A second IHDR falls through to the unknown critical
        // chunks and fails.
        if (at == 8) {
            if (type != "IHDR") ok = false;
            if (ok) {
                std::optional<RowPlan> plan = rowPlan(data);
                if (plan)
                    rows.emplace(std::move(*plan));
                else
                    ok = false;
            }
        } else if (type == "PLTE") {
            palette = true;
        } else if (type == "IDAT") {
            // Byte 25 is the colour type: signature 8, chunk length and type 8, then index 9 of
            // the data. Type 3 needs its palette before the image data.
            if (dataDone || (static_cast<uint8_t>(bytes[25]) == 3 && !palette)) {
                ok = false;
                break;
            }
            inData = true;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
            z.avail_in = static_cast<uInt>(length);
            // All IDAT chunks carry one zlib stream, so z lives on from chunk to chunk.
            while (ok && z.avail_in > 0 && !rows->complete()) {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                const int status = inflate(&z, Z_NO_FLUSH);
                // Z_BUF_ERROR only means no progress was possible with the buffers given, not that
                // the data is bad.
                if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) ok = false;
                ok = ok && rows->take(out.data(), out.size() - z.avail_out);
                if (status == Z_STREAM_END) break;
            }
        } else if (type == "IEND") {
            ended = true;
        } else if (type[0] >= 'A' && type[0] <= 'Z') {
            ok = false;  // a critical chunk we do not know
        }
        at += 12 + length;
    }
    // The loop leaves by break, never by return, so the inflate state is freed on every path.
    inflateEnd(&z);
    return ok && rows && rows->complete();
#endif
}

std::optional<PictureBytes> readPicture(const std::filesystem::path& file) {
    FileBytes read = readRegularFile(file, kMaxPictureFileBytes);
    if (!read.ok()) return std::nullopt;
    const std::optional<PictureHeader> header = readPictureHeader(read.bytes);
    if (!header) return std::nullopt;
    // The header holds plain numbers, not views, so moving the bytes leaves it valid.
    return PictureBytes{std::move(read.bytes), *header};
}

bool pictureDecodes(const PictureBytes& picture) {
    return picture.header.format == PictureHeader::Format::Png ? pngDecodes(picture.bytes)
                                                               : jpegDecodes(picture.bytes);
}

}  // namespace eng
