/*
 * Renders captions and symbols as white-drawn text through SDL2_ttf and returns them as RGBA
 * images. The constructor picks both font files once, so fonts installed later are not seen. Every
 * failure, from a missing font to empty text, ends in an empty image and not an error.
 */
#include "platform/sdl/TtfLookText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace sdl {

namespace {

// Tried in order; the last entry is the regular weight, so captions lose their boldness before
// they vanish.
constexpr const char* kBoldFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr const char* kEmojiFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
};
constexpr int kEmojiStrike = 109;  // the one bitmap size the font carries

}  // namespace

TtfLookText::TtfLookText(std::filesystem::path assetRoot) : emojiFont_(emojiFont()) {
    if (isRegularFile(assetRoot / "fonts/looks.ttf")) {
        captionFont_ = assetRoot / "fonts/looks.ttf";
    } else {
        for (const char* f : kBoldFonts)
            if (isRegularFile(f)) {
                captionFont_ = f;
                break;
            }
    }
}

TtfLookText::~TtfLookText() = default;

std::filesystem::path TtfLookText::emojiFont() {
    for (const char* f : kEmojiFonts)
        if (isRegularFile(f)) return f;
    return {};
}

eng::RgbaImage TtfLookText::caption(const std::string& utf8, int pixelHeight) {
    if (!fonts_.ready() || utf8.empty() || captionFont_.empty()) return {};
    // The size is held to 6..256, so a request for 300 opens the font at 256. Each distinct size
    // stays open as its own cache entry.
    TTF_Font* f = fonts_.open(captionFont_, std::clamp(pixelHeight, 6, 256));
    if (!f) return {};
    return rgbaImageOf(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
}

eng::RgbaImage TtfLookText::symbol(const std::string& utf8, int /*pixelHeight*/) {
    if (!fonts_.ready() || utf8.empty()) return {};
    if (emojiFont_.empty()) return {};
    // The requested height is ignored because a bitmap font opens only at a size it holds; the
    // caller receives the strike size.
    TTF_Font* f = fonts_.open(emojiFont_, kEmojiStrike);
    if (!f) return {};
    // A glyph the font lacks comes out as an empty box: only colour counts.
    eng::RgbaImage img =
        rgbaImageOf(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    return eng::hasColour(img) ? img : eng::RgbaImage{};
}

}  // namespace sdl
