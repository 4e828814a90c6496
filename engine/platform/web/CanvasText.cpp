/*
 * Draws text by calling the page's script and copying the pixels it returns into engine images.
 * The three public methods differ in the face they ask for and in what they do with the result,
 * and share one helper. Empty text, a failed allocation or nothing drawn gives an empty image.
 */
#include "platform/web/CanvasText.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace web {

namespace {

// These numbers cross into the script as plain integers, so they have to agree with what
// dentistDrawText expects.
enum Face { kRegular = 0, kBold = 1, kEmoji = 2 };

// The drawing itself is web_text.js's; the RGBA rows are malloc'ed for the
// caller, null when there is nothing to draw.
EM_JS(uint8_t*, drawText, (const char* utf8, int pixels, int align, int face, int* size), {
    const rgba = Module.dentistDrawText(UTF8ToString(utf8), pixels, align, face);
    if (!rgba) return 0;
    const out = _malloc(rgba.data.length);
    if (!out) return 0;
    HEAPU8.set(rgba.data, out);
    HEAP32[size >> 2] = rgba.width;
    HEAP32[(size >> 2) + 1] = rgba.height;
    return out;
});

eng::RgbaImage rasterize(const std::string& text, int pixels, eng::TextAlign align, Face face) {
    eng::RgbaImage out;
    if (text.empty()) return out;
    // The script writes width, then height, through HEAP32, which counts in 4-byte steps: address
    // 1000 is index 250.
    int size[2] = {0, 0};
    uint8_t* rgba =
        drawText(text.c_str(), std::clamp(pixels, 4, 512), static_cast<int>(align), face, size);
    if (!rgba) return out;
    out.width = size[0];
    out.height = size[1];
    // The pixels are copied before the script's buffer is freed, as this function owns that
    // buffer.
    out.pixels.assign(rgba, rgba + static_cast<size_t>(out.width) * out.height * 4);
    std::free(rgba);
    return out;
}

}  // namespace

eng::TextBitmap CanvasTextRasterizer::rasterize(const std::string& text,
                                                const std::string& /*fontFile*/, int pixelSize,
                                                eng::TextAlign align) {
    // The web:: prefix is needed: inside the class, a bare rasterize would find the member and
    // hide the helper. The font file name has no effect here.
    return eng::alphaBitmapOf(web::rasterize(text, pixelSize, align, kRegular));
}

eng::RgbaImage CanvasTextRasterizer::caption(const std::string& utf8, int pixelHeight) {
    return web::rasterize(utf8, pixelHeight, eng::TextAlign::Left, kBold);
}

eng::RgbaImage CanvasTextRasterizer::symbol(const std::string& utf8, int pixelHeight) {
    eng::RgbaImage img = web::rasterize(utf8, pixelHeight, eng::TextAlign::Left, kEmoji);
    return eng::hasColour(img) ? img : eng::RgbaImage{};
}

}  // namespace web
