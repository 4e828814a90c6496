#include "platform/sdl/SdlImageLoader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <vector>
#include "core/PictureFile.h"

namespace sdl {

namespace {
// Decoded as RGBA, or null.
SDL_Surface* decode(const std::filesystem::path& file) {
    // Held to the limits again: the file may have changed since probe().
    const std::optional<eng::PictureBytes> picture = eng::readPicture(file);
    if (!picture || !eng::pictureDecodes(*picture)) return nullptr;
    SDL_RWops* in =
        SDL_RWFromConstMem(picture->bytes.data(), static_cast<int>(picture->bytes.size()));
    SDL_Surface* s = in ? IMG_Load_RW(in, 1) : nullptr;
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
    // The header is read, and its size held to the limits, before SDL2_image
    // is asked to decode anything: a header may claim any size at all.
    // A broken file never reaches the decoder, which would print its own
    // complaint, nameless, at every try.
    const std::optional<eng::PictureBytes> picture = eng::readPicture(file);
    if (!picture || !eng::pictureDecodes(*picture)) return std::nullopt;
    const eng::PictureHeader& header = picture->header;
    SDL_RWops* in =
        SDL_RWFromConstMem(picture->bytes.data(), static_cast<int>(picture->bytes.size()));
    SDL_Surface* s = in ? IMG_Load_RW(in, 1) : nullptr;
    if (!s) return std::nullopt;
    const bool asClaimed =
        static_cast<uint32_t>(s->w) == header.width && static_cast<uint32_t>(s->h) == header.height;
    SDL_FreeSurface(s);
    if (!asClaimed) return std::nullopt;
    return eng::Size(static_cast<float>(header.width), static_cast<float>(header.height));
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
