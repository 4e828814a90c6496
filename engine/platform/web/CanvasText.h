// Labels and painted pictures' words drawn by the browser's own text drawing
// on a 2-D canvas: DejaVu Sans as on the desktop where the machine has it
// (else the page's sans-serif), bold for captions, and the browser's colour
// emoji for symbols. Emoji the browser cannot colour come back empty, so the
// picture keeps its shape.
#pragma once

#include "render/TextRasterizer.h"

namespace web {

class CanvasTextRasterizer : public eng::TextRasterizer {
  public:
    eng::TextBitmap rasterize(const std::string& text, const std::string& fontFile, int pixelSize,
                              eng::TextAlign align) override;
    eng::RgbaImage caption(const std::string& utf8, int pixelHeight) override;
    eng::RgbaImage symbol(const std::string& utf8, int pixelHeight) override;
};

}  // namespace web
