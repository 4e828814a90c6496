// Labels through SDL2_ttf: the label's own font file under the asset root
// when there is one, else "fonts/arial.ttf" there, else DejaVu Sans; a file
// that will not open gives way to the next.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/TtfFonts.h"
#include "render/gles2/TextRasterizer.h"

namespace sdl {

class TtfTextRasterizer : public eng::TextRasterizer {
  public:
    explicit TtfTextRasterizer(std::filesystem::path assetRoot);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    bool ok() const { return fonts_.ready(); }
    eng::TextBitmap rasterize(const std::string& text, const std::string& fontFile, int pixelSize,
                              eng::TextAlign align) override;
    // The file a font name resolves to; empty when no font can be found at all.
    std::filesystem::path resolve(const std::string& fontFile) const;

  private:
    // Every font file there is for the name, best first.
    std::vector<std::filesystem::path> candidates(const std::string& fontFile) const;

    std::filesystem::path root_;
    TtfFonts fonts_;
};

}  // namespace sdl
