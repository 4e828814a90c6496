// Turns a string into a coverage bitmap. The GLES2 renderer knows nothing of
// fonts; the platform layer supplies the rasterizer (SDL2_ttf on desktop).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/Renderer.h"

namespace eng {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  // width × height, top row first
};

struct RgbaImage;

// The coverage of text drawn white into an RGBA image: its alpha.
TextBitmap alphaBitmapOf(const RgbaImage& image);

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // `fontFile` is the name the label was given; an unknown font falls back
    // to a default one. An empty bitmap when nothing can be drawn.
    virtual TextBitmap rasterize(const std::string& text, const std::string& fontFile,
                                 int pixelSize, TextAlign align) = 0;
};

}  // namespace eng
