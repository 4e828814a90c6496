// A picture on screen, by name, through the texture cache.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/Node.h"

namespace eng {

struct Texture;

class Sprite : public Node {
  public:
    // An unknown picture gives an empty sprite (size zero, draws nothing) and
    // is counted by the texture cache.
    static std::unique_ptr<Sprite> create(const std::string& picture);
    explicit Sprite(const std::string& picture);

    // Swaps the picture; the content size follows the new picture.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return picture_; }
    const Texture* texture() const { return texture_; }
    void setFlippedX(bool f) { flipX_ = f; }
    bool isFlippedX() const { return flipX_; }

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

  private:
    std::string picture_;
    const Texture* texture_ = nullptr;
    bool flipX_ = false;
};

// Shows a list of pictures on a sprite, `perFrame` seconds each, `loops` times.
class Animate : public IntervalAction {
  public:
    Animate(std::vector<std::string> pictures, float perFrame, int loops = 1);
    void start(Node* target) override;
    void update(float t) override;

  private:
    std::vector<std::string> pictures_;
    int loops_;
    int shown_ = -1;
};

namespace act {
inline ActionPtr animate(std::vector<std::string> pictures, float perFrame, int loops = 1) {
    return std::make_unique<Animate>(std::move(pictures), perFrame, loops);
}
}  // namespace act

}  // namespace eng
