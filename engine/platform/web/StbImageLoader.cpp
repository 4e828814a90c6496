#include "platform/web/StbImageLoader.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdint>

#include "core/PictureFile.h"

namespace web {

namespace {

// RGBA rows of a picture within the limits whose data decodes to the size
// its header claims, or null; given back with stbi_image_free. stb_image
// skips the PNG checksums, so the engine's own decode check goes first.
stbi_uc* decode(const std::filesystem::path& file, int& width, int& height) {
    const std::optional<eng::PictureBytes> picture = eng::readPicture(file);
    if (!picture || !eng::pictureDecodes(*picture)) return nullptr;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(picture->bytes.data()),
                                          static_cast<int>(picture->bytes.size()), &width, &height,
                                          &channels, 4);
    if (rgba && static_cast<uint32_t>(width) == picture->header.width &&
        static_cast<uint32_t>(height) == picture->header.height)
        return rgba;
    stbi_image_free(rgba);
    return nullptr;
}

}  // namespace

std::optional<eng::Size> StbImageLoader::probe(const std::filesystem::path& file) {
    int w = 0, h = 0;
    stbi_uc* rgba = decode(file, w, h);
    if (!rgba) return std::nullopt;
    stbi_image_free(rgba);
    return eng::Size(static_cast<float>(w), static_cast<float>(h));
}

void* StbImageLoader::load(const std::filesystem::path& file) {
    // Held to the limits again: the file may have changed since probe().
    int w = 0, h = 0;
    stbi_uc* rgba = decode(file, w, h);
    if (!rgba) return nullptr;
    void* handle = upload(w, h, rgba);
    stbi_image_free(rgba);
    return handle;
}

}  // namespace web
