/*
 * Holds one reference on SDL_ttf and a cache of opened fonts, and copies rendered surfaces into
 * tightly packed RGBA images.
 */
#include "platform/sdl/TtfFonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <system_error>

namespace sdl {

TtfFonts::TtfFonts() : ready_(TTF_Init() == 0) {}

TtfFonts::~TtfFonts() {
    // Fonts are closed before the library reference is given up; files that failed to open are
    // null entries.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* TtfFonts::open(const std::filesystem::path& file, int pixels) {
    auto key = std::make_pair(file.string(), pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    fonts_[key] = f;
    return f;
}

// The error_code overload reports false for an unreadable path instead of throwing.
bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

eng::RgbaImage rgbaImageOf(SDL_Surface* surface) {
    eng::RgbaImage out;
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so the caller's surface is released on failure too.
    SDL_FreeSurface(surface);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because pitch may exceed width * 4, while the output has no
    // padding.
    for (int y = 0; y < out.height; ++y)
        SDL_memcpy(&out.pixels[static_cast<size_t>(y) * out.width * 4],
                   static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace sdl
