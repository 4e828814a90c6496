/*
 * Draws labels, captions and symbols with SDL2_ttf. A label walks the list from candidates until a
 * font opens, while captions and symbols use single files chosen in the constructor. The three
 * share one TtfFonts cache, so a font is opened once per file and size, and a failed open is
 * remembered as well. Failures come back as empty results.
 */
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
// The last entry is the regular weight, used when neither bold file exists.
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

TtfTextRasterizer::TtfTextRasterizer(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)), emojiFont_(emojiFont()) {
    if (isRegularFile(root_ / "fonts/looks.ttf")) {
        captionFont_ = root_ / "fonts/looks.ttf";
    } else {
        for (const char* f : kBoldFonts)
            if (isRegularFile(f)) {
                captionFont_ = f;
                break;
            }
    }
}

TtfTextRasterizer::~TtfTextRasterizer() = default;

// For "title.ttf" the order is title.ttf under the root, fonts/title.ttf, fonts/arial.ttf, then
// the system fonts. The list is rebuilt from disk on each call, so the order here is the order of
// preference.
std::vector<std::filesystem::path> TtfTextRasterizer::candidates(
    const std::string& fontFile) const {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path own(fontFile);
    // An absolute name would replace root_ when joined with "/", and a ".." part could climb out
    // of it. Such names are skipped and the label falls back to the fonts below.
    if (!fontFile.empty() && own.is_relative() &&
        std::find(own.begin(), own.end(), "..") == own.end()) {
        files.push_back(root_ / own);
        files.push_back(root_ / "fonts" / own);
    }
    files.push_back(root_ / "fonts/arial.ttf");
    for (const char* f : kSystemFonts) files.emplace_back(f);
    // Removes paths that are not regular files and keeps the order of the rest, which resolve and
    // rasterize rely on.
    std::erase_if(files, [](const std::filesystem::path& p) { return !isRegularFile(p); });
    return files;
}

// Gives the first file that exists without opening it, so rasterize may end up using a later one
// when this file is damaged.
std::filesystem::path TtfTextRasterizer::resolve(const std::string& fontFile) const {
    const auto files = candidates(fontFile);
    return files.empty() ? std::filesystem::path{} : files.front();
}

eng::TextBitmap TtfTextRasterizer::rasterize(const std::string& text, const std::string& fontFile,
                                             int pixelSize, eng::TextAlign align) {
    eng::TextBitmap out;
    if (!fonts_.ready() || text.empty()) return out;
    // Clamped before the font lookup, so sizes 1 and 4 share one cached font.
    pixelSize = std::clamp(pixelSize, 4, 512);
    // A file that is there but will not open (a damaged download) gives way
    // to the next font, so labels never go blank while DejaVu Sans is there.
    TTF_Font* f = nullptr;
    for (const auto& file : candidates(fontFile))
        if ((f = fonts_.open(file, pixelSize))) break;
    if (!f) return out;
    // Alignment is stored in the font, and the cache shares that font between labels, so it is set
    // again before every render. Without this a label would take the alignment of the one drawn
    // before it.
    TTF_SetFontWrappedAlign(f, align == eng::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping only at the text's own line breaks.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    // rgbaImageOf frees the surface and turns a failed render, which is null, into an empty image.
    return eng::alphaBitmapOf(rgbaImageOf(s));
}

std::filesystem::path TtfTextRasterizer::emojiFont() {
    for (const char* f : kEmojiFonts)
        if (isRegularFile(f)) return f;
    return {};
}

eng::RgbaImage TtfTextRasterizer::caption(const std::string& utf8, int pixelHeight) {
    if (!fonts_.ready() || utf8.empty() || captionFont_.empty()) return {};
    // Caption sizes have their own range, 6..256, so a height of 2 is drawn at 6.
    TTF_Font* f = fonts_.open(captionFont_, std::clamp(pixelHeight, 6, 256));
    if (!f) return {};
    return rgbaImageOf(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
}

eng::RgbaImage TtfTextRasterizer::symbol(const std::string& utf8, int /*pixelHeight*/) {
    if (!fonts_.ready() || utf8.empty()) return {};
    if (emojiFont_.empty()) return {};
    // Opened at the fixed strike whatever height was asked for; the caller does the scaling.
    TTF_Font* f = fonts_.open(emojiFont_, kEmojiStrike);
    if (!f) return {};
    // A glyph the font lacks comes out as an empty box: only colour counts.
    eng::RgbaImage img =
        rgbaImageOf(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    return eng::hasColour(img) ? img : eng::RgbaImage{};
}

}  // namespace sdl
