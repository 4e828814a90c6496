// Bar progress timers and their percentage actions.
#include "core/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "core/TextureCache.h"
#include "render/Renderer.h"

namespace eng {

namespace {
// NaN is tested first because clamp's comparisons are all false for it and would let it through.
float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

std::unique_ptr<ProgressTimer> ProgressTimer::create(const std::string& picture) {
    return std::make_unique<ProgressTimer>(picture);
}

ProgressTimer::ProgressTimer(const std::string& picture) : picture_(picture) {
    texture_ = Director::instance().textureCache().get(picture);
    setContentSize(texture_ ? texture_->size : Size{});
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {unit(midpoint.x), unit(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {unit(rate.x), unit(rate.y)};
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressTimer::visibleRect() const {
    const float hidden = 1.0f - percentage_ / 100.0f;
    const float sizeX = 1.0f - rate_.x * hidden;
    const float sizeY = 1.0f - rate_.y * hidden;
    const Size s = texture_ ? texture_->size : Size{};
    return {midpoint_.x * (1.0f - sizeX) * s.width, midpoint_.y * (1.0f - sizeY) * s.height,
            sizeX * s.width, sizeY * s.height};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (!texture_ || texture_->kind == Texture::Missing) return;
    readyToDraw(*texture_);
    const Rect part = visibleRect();
    if (part.size.width <= 0 || part.size.height <= 0) return;
    const Color3B c = color();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    renderer.drawSprite(*texture_, world, part, {c.r, c.g, c.b, alpha});
}

// On a node that is not a progress timer the cast gives nullptr, which update checks for.
void ProgressTo::start(Node* target) {
    IntervalAction::start(target);
    bar_ = dynamic_cast<ProgressTimer*>(target);
    if (bar_) from_ = bar_->percentage();
}

// Linear from from_ to to_: 20 to 80 at t 0.5 sets 50. The timer clamps what it is given.
void ProgressTo::update(float t) {
    if (bar_) bar_->setPercentage(from_ + (to_ - from_) * t);
}

// The base start overwrites from_ with the bar's current percentage, so the fixed start value has
// to be put in after it.
void ProgressFromTo::start(Node* target) {
    ProgressTo::start(target);
    from_ = start_;
}

}  // namespace eng
