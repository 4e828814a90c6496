#include "platform/sdl/TtfTextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <system_error>

namespace sdl {

namespace {
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}
}  // namespace

TtfTextRasterizer::TtfTextRasterizer(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)) {
    // Each rasterizer holds its own reference on the library, so closing one
    // never shuts the fonts of another.
    ready_ = TTF_Init() == 0;
}

TtfTextRasterizer::~TtfTextRasterizer() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

std::vector<std::filesystem::path> TtfTextRasterizer::candidates(
    const std::string& fontFile) const {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path own(fontFile);
    if (!fontFile.empty() && own.is_relative() &&
        std::find(own.begin(), own.end(), "..") == own.end()) {
        files.push_back(root_ / own);
        files.push_back(root_ / "fonts" / own);
    }
    files.push_back(root_ / "fonts/arial.ttf");
    for (const char* f : kSystemFonts) files.emplace_back(f);
    std::erase_if(files, [](const std::filesystem::path& p) { return !isFile(p); });
    return files;
}

std::filesystem::path TtfTextRasterizer::resolve(const std::string& fontFile) const {
    const auto files = candidates(fontFile);
    return files.empty() ? std::filesystem::path{} : files.front();
}

TTF_Font* TtfTextRasterizer::font(const std::filesystem::path& file, int pixels) {
    auto key = std::make_pair(file.string(), pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    fonts_[key] = f;
    return f;
}

eng::TextBitmap TtfTextRasterizer::rasterize(const std::string& text, const std::string& fontFile,
                                             int pixelSize, eng::TextAlign align) {
    eng::TextBitmap out;
    if (!ready_ || text.empty()) return out;
    pixelSize = std::clamp(pixelSize, 4, 512);
    // A file that is there but will not open (a damaged download) gives way
    // to the next font, so labels never go blank while DejaVu Sans is there.
    TTF_Font* f = nullptr;
    for (const auto& file : candidates(fontFile))
        if ((f = font(file, pixelSize))) break;
    if (!f) return out;
    TTF_SetFontWrappedAlign(f, align == eng::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping only at the text's own line breaks.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace sdl
