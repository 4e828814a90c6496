// Text through SDL2_ttf. Labels: the label's own font file under the asset
// root when there is one, else "fonts/arial.ttf" there, else DejaVu Sans; a
// file that will not open gives way to the next. Captions of painted
// pictures: a bold face ("fonts/looks.ttf" under the asset root, else DejaVu
// Sans Bold). Symbols: Noto Color Emoji when Debian's fonts-noto-color-emoji
// is installed; the font holds one bitmap size (109 pixels), which the
// painter scales to the picture.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/TtfFonts.h"
#include "render/TextRasterizer.h"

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
    eng::RgbaImage caption(const std::string& utf8, int pixelHeight) override;
    eng::RgbaImage symbol(const std::string& utf8, int pixelHeight) override;
    // The file a font name resolves to; empty when no font can be found at all.
    std::filesystem::path resolve(const std::string& fontFile) const;
    // Where the emoji font is looked for; empty when it is not installed.
    static std::filesystem::path emojiFont();

  private:
    // Every font file there is for the name, best first.
    std::vector<std::filesystem::path> candidates(const std::string& fontFile) const;

    std::filesystem::path root_;
    std::filesystem::path captionFont_;
    std::filesystem::path emojiFont_;
    TtfFonts fonts_;
};

}  // namespace sdl
