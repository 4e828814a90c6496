// Labels through SDL2_ttf: the label's own font file under the asset root
// when there is one, else "fonts/arial.ttf" there, else DejaVu Sans; a file
// that will not open gives way to the next.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/gles2/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

class TtfTextRasterizer : public eng::TextRasterizer {
  public:
    explicit TtfTextRasterizer(std::filesystem::path assetRoot);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    bool ok() const { return ready_; }
    eng::TextBitmap rasterize(const std::string& text, const std::string& fontFile, int pixelSize,
                              eng::TextAlign align) override;
    // The file a font name resolves to; empty when no font can be found at all.
    std::filesystem::path resolve(const std::string& fontFile) const;

  private:
    // Every font file there is for the name, best first.
    std::vector<std::filesystem::path> candidates(const std::string& fontFile) const;
    TTF_Font* font(const std::filesystem::path& file, int pixels);

    std::filesystem::path root_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace sdl
