#include "platform/web/StbImageLoader.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace web {

std::optional<eng::Size> StbImageLoader::probe(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.c_str(), &w, &h, &channels) || w <= 0 || h <= 0) return std::nullopt;
    return eng::Size(static_cast<float>(w), static_cast<float>(h));
}

void* StbImageLoader::load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* rgba = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!rgba) return nullptr;
    void* handle = upload(w, h, rgba);
    stbi_image_free(rgba);
    return handle;
}

}  // namespace web
