// Turns a string into pixels: the platform's fonts behind one interface. The
// renderer draws labels from coverage bitmaps; pictures the game paints ask
// for bold captions and colour emoji in RGBA. The GLES2 renderer knows
// nothing of fonts; the platform layer supplies the rasterizer (SDL2_ttf on
// desktop, the browser's canvas on the web).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RgbaImage.h"
#include "render/Renderer.h"

namespace eng {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  // width × height, top row first
};

// The coverage of text drawn white into an RGBA image: its alpha.
TextBitmap alphaBitmapOf(const RgbaImage& image);

// True when some mostly opaque pixel is not grey: a colour emoji, not the grey
// box or outline a font draws for a glyph it lacks.
bool hasColour(const RgbaImage& img);

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // `fontFile` is the name the label was given; an unknown font falls back
    // to a default one. An empty bitmap when nothing can be drawn.
    virtual TextBitmap rasterize(const std::string& text, const std::string& fontFile,
                                 int pixelSize, TextAlign align) = 0;
    // Bold white ink on transparency, about `pixelHeight` tall; empty when no
    // font can draw it.
    virtual RgbaImage caption(const std::string& /*utf8*/, int /*pixelHeight*/) { return {}; }
    // A colour emoji, about `pixelHeight` tall; empty when there is no emoji
    // font, so what asked for it can draw something else.
    virtual RgbaImage symbol(const std::string& /*utf8*/, int /*pixelHeight*/) { return {}; }
};

}  // namespace eng
