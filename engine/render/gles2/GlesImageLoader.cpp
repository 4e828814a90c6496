/*
 * Connects the loader to a renderer through two stored functions, which hold a reference to it and
 * so must not be called after it is gone.
 */
#include "render/gles2/GlesImageLoader.h"

#include <algorithm>

#include "render/gles2/GlesRenderer.h"

namespace eng {

void GlesImageLoader::uploadTo(GlesRenderer& renderer) {
    upload_ = [&renderer](int w, int h, const uint8_t* rgba) {
        return renderer.createTexture(w, h, rgba);
    };
    release_ = [&renderer](void* handle) { renderer.releaseTexture(handle); };
    // Read once, so a later viewport change does not reach it until uploadTo() is called again.
    pixelsPerPoint_ = std::clamp(renderer.pixelsPerPoint(), 1.0f, 2.0f);
}

void* GlesImageLoader::loadPixels(const RgbaImage& image) {
    if (image.empty()) return nullptr;
    return upload(image.width, image.height, image.pixels.data());
}

void GlesImageLoader::release(void* handle) {
    if (handle && release_) release_(handle);
}

}  // namespace eng
