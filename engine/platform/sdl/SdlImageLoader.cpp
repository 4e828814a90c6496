#include "platform/sdl/SdlImageLoader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>

namespace sdl {

namespace {
// Decoded as RGBA, or null.
SDL_Surface* decode(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}
}  // namespace

SdlImageLoader::SdlImageLoader(Upload upload, Release release)
    : GlesImageLoader(std::move(upload), std::move(release)) {
    ready_ = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
}

SdlImageLoader::~SdlImageLoader() {
    if (ready_) IMG_Quit();
}

std::optional<eng::Size> SdlImageLoader::probe(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return std::nullopt;
    const eng::Size size(static_cast<float>(s->w), static_cast<float>(s->h));
    SDL_FreeSurface(s);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

void* SdlImageLoader::load(const std::filesystem::path& file) {
    SDL_Surface* s = decode(file);
    if (!s) return nullptr;
    void* handle = nullptr;
    if (SDL_LockSurface(s) == 0) {
        // Rows packed tightly for the upload.
        std::vector<uint8_t> rows(static_cast<size_t>(s->w) * s->h * 4);
        for (int y = 0; y < s->h; ++y)
            SDL_memcpy(&rows[static_cast<size_t>(y) * s->w * 4],
                       static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                       static_cast<size_t>(s->w) * 4);
        SDL_UnlockSurface(s);
        handle = upload(s->w, s->h, rows.data());
    }
    SDL_FreeSurface(s);
    return handle;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace sdl
