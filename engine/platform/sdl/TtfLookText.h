// Captions and symbols for the stand-in looks through SDL2_ttf: a bold face
// for the player's words ("fonts/looks.ttf" under the asset root, else DejaVu
// Sans Bold) and Noto Color Emoji for symbols when Debian's
// fonts-noto-color-emoji is installed. The emoji font holds one bitmap size
// (109 pixels); the canvas scales it to the picture.
#pragma once

#include <filesystem>
#include <string>

#include "core/LookText.h"
#include "platform/sdl/TtfFonts.h"

namespace sdl {

class TtfLookText : public eng::LookText {
  public:
    explicit TtfLookText(std::filesystem::path assetRoot);
    ~TtfLookText() override;
    TtfLookText(const TtfLookText&) = delete;
    TtfLookText& operator=(const TtfLookText&) = delete;

    eng::RgbaImage caption(const std::string& utf8, int pixelHeight) override;
    eng::RgbaImage symbol(const std::string& utf8, int pixelHeight) override;

    // Where the emoji font is looked for; empty when it is not installed.
    static std::filesystem::path emojiFont();

  private:
    std::filesystem::path captionFont_;
    std::filesystem::path emojiFont_;
    TtfFonts fonts_;
};

}  // namespace sdl
