// Sprites and frame animation.
#include "core/Sprite.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "core/TextureCache.h"
#include "render/Renderer.h"

namespace eng {

std::unique_ptr<Sprite> Sprite::create(const std::string& picture) {
    return std::make_unique<Sprite>(picture);
}

Sprite::Sprite(const std::string& picture) {
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    texture_ = Director::instance().textureCache().get(picture);
    setContentSize(texture_ ? texture_->size : Size{});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (!texture_ || texture_->kind == Texture::Missing) return;
    readyToDraw(*texture_);
    const Size s = contentSize();
    AffineTransform t = world;
    // Maps x to width - x, so the mirrored picture stays inside the same content box instead of
    // landing left of the origin.
    if (flipX_) t = world * AffineTransform{-1, 0, 0, 1, s.width, 0};
    const Color3B c = color();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    renderer.drawSprite(*texture_, t, {0, 0, s.width, s.height}, {c.r, c.g, c.b, alpha});
}

// A loop count below 1 plays once. Four pictures at 0.1 seconds with 2 loops last 0.8 seconds. The
// base is initialised first, so the size is read before the list is moved away.
Animate::Animate(std::vector<std::string> pictures, float perFrame, int loops)
    : IntervalAction(perFrame * static_cast<float>(pictures.size()) *
                     static_cast<float>(std::max(loops, 1))),
      pictures_(std::move(pictures)),
      loops_(std::max(loops, 1)) {}

void Animate::start(Node* target) {
    IntervalAction::start(target);
    // No index equals -1, so a restarted action sets its first picture again.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || pictures_.empty()) return;
    const int frames = static_cast<int>(pictures_.size());
    const int total = frames * loops_;
    // With 4 pictures and 2 loops, t 0.6 gives floor(4.8) = 4, which wraps to picture 0 of the
    // second loop. At t 1 the product is 8; capping it at 7 holds the last picture rather than
    // wrapping to the first.
    int index = std::min(static_cast<int>(std::floor(t * static_cast<float>(total))), total - 1);
    index = std::max(index, 0) % frames;
    if (index != shown_) {
        shown_ = index;
        sprite->setPicture(pictures_[static_cast<size_t>(index)]);
    }
}

}  // namespace eng
