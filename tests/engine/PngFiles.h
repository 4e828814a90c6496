// Picture files made in memory for the loader tests: whole PNGs that decode,
// and the ways a PNG can be broken while its header still reads well.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::testing {

inline void appendBigEndian32(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

inline std::string pngChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    appendBigEndian32(chunk, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type) + std::string(data);
    chunk += typed;
    appendBigEndian32(chunk,
                      static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
    return chunk;
}

inline std::string pngSignatureAndHeader(uint32_t width, uint32_t height) {
    std::string ihdr;
    appendBigEndian32(ihdr, width);
    appendBigEndian32(ihdr, height);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, not interlaced
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr);
}

// The filtered rows of a grey-ish RGBA picture; `filter` is every row's filter byte.
inline std::string pngRows(uint32_t width, uint32_t height, char filter = 0) {
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) {
        rows += filter;
        for (uint32_t x = 0; x < width * 4; ++x) rows += static_cast<char>((x * 7 + y) & 0xFF);
    }
    return rows;
}

inline std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<Bytef> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), size);
}

// A whole PNG whose data is `rows`, deflated, in one IDAT chunk.
inline std::string pngWithRows(uint32_t width, uint32_t height, const std::string& rows) {
    return pngSignatureAndHeader(width, height) + pngChunk("IDAT", deflated(rows)) +
           pngChunk("IEND", "");
}

inline std::string pngFile(uint32_t width, uint32_t height) {
    return pngWithRows(width, height, pngRows(width, height));
}

}  // namespace eng::testing

namespace eng::testing {

// Pictures whose header reads well but that cannot be drawn, each of which
// must fall back to the catalog's placeholder in every loader.
struct BrokenPicture {
    const char* what;
    std::string bytes;
};

inline std::vector<BrokenPicture> brokenPictures() {
    const std::string good = pngFile(16, 8);
    std::string badSum = good;
    badSum[good.size() - 20] ^= 0x01;  // inside the IDAT data: its checksum no longer holds
    std::string fewRows = pngWithRows(16, 8, pngRows(16, 7));
    return {
        {"header only", pngSignatureAndHeader(64, 32)},
        {"a giant header", pngSignatureAndHeader(100000, 100000) + pngChunk("IEND", "")},
        {"a giant header with data", pngWithRows(100000, 1, pngRows(100, 1))},
        {"sides within, pixels beyond", pngSignatureAndHeader(8192, 8192) + pngChunk("IEND", "")},
        {"a damaged data chunk", badSum},
        {"a row short", fewRows},
        {"an unknown row filter", pngWithRows(16, 8, pngRows(16, 8, 9))},
        {"cut off inside its data", good.substr(0, good.size() - 30)},
    };
}

}  // namespace eng::testing
