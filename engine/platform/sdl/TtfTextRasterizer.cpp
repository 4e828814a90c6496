#include "platform/sdl/TtfTextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace sdl {

namespace {
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

}  // namespace

TtfTextRasterizer::TtfTextRasterizer(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)) {}

TtfTextRasterizer::~TtfTextRasterizer() = default;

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
    std::erase_if(files, [](const std::filesystem::path& p) { return !isRegularFile(p); });
    return files;
}

std::filesystem::path TtfTextRasterizer::resolve(const std::string& fontFile) const {
    const auto files = candidates(fontFile);
    return files.empty() ? std::filesystem::path{} : files.front();
}

eng::TextBitmap TtfTextRasterizer::rasterize(const std::string& text, const std::string& fontFile,
                                             int pixelSize, eng::TextAlign align) {
    eng::TextBitmap out;
    if (!fonts_.ready() || text.empty()) return out;
    pixelSize = std::clamp(pixelSize, 4, 512);
    // A file that is there but will not open (a damaged download) gives way
    // to the next font, so labels never go blank while DejaVu Sans is there.
    TTF_Font* f = nullptr;
    for (const auto& file : candidates(fontFile))
        if ((f = fonts_.open(file, pixelSize))) break;
    if (!f) return out;
    TTF_SetFontWrappedAlign(f, align == eng::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping only at the text's own line breaks.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    return eng::alphaBitmapOf(rgbaImageOf(s));
}

}  // namespace sdl
