#include "platform/sdl/TtfLookText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <system_error>

namespace sdl {

namespace {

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

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

eng::RgbaImage toImage(SDL_Surface* s) {
    eng::RgbaImage out;
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y)
        SDL_memcpy(&out.pixels[static_cast<size_t>(y) * out.width * 4],
                   static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

TtfLookText::TtfLookText(std::filesystem::path assetRoot) {
    ready_ = TTF_Init() == 0;
    if (isFile(assetRoot / "fonts/looks.ttf")) {
        captionFont_ = assetRoot / "fonts/looks.ttf";
    } else {
        for (const char* f : kBoldFonts)
            if (isFile(f)) {
                captionFont_ = f;
                break;
            }
    }
}

TtfLookText::~TtfLookText() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

std::filesystem::path TtfLookText::emojiFont() {
    for (const char* f : kEmojiFonts)
        if (isFile(f)) return f;
    return {};
}

TTF_Font* TtfLookText::open(const std::filesystem::path& file, int pixels) {
    auto key = std::make_pair(file.string(), pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    fonts_[key] = f;
    return f;
}

eng::RgbaImage TtfLookText::caption(const std::string& utf8, int pixelHeight) {
    if (!ready_ || utf8.empty() || captionFont_.empty()) return {};
    TTF_Font* f = open(captionFont_, std::clamp(pixelHeight, 6, 256));
    if (!f) return {};
    return toImage(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
}

eng::RgbaImage TtfLookText::symbol(const std::string& utf8, int /*pixelHeight*/) {
    if (!ready_ || utf8.empty()) return {};
    const auto file = emojiFont();
    if (file.empty()) return {};
    TTF_Font* f = open(file, kEmojiStrike);
    if (!f) return {};
    // A glyph the font lacks comes out as an empty box: only colour counts.
    eng::RgbaImage img =
        toImage(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    bool coloured = false;
    for (size_t i = 0; i + 3 < img.pixels.size() && !coloured; i += 4)
        coloured = img.pixels[i + 3] > 128 &&
                   (img.pixels[i] != img.pixels[i + 1] || img.pixels[i + 1] != img.pixels[i + 2]);
    return coloured ? img : eng::RgbaImage{};
}

}  // namespace sdl
