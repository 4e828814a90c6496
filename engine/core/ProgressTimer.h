// A picture revealed in part, as a bar that grows with a percentage, and the
// actions that animate that percentage.
#pragma once

#include <memory>
#include <string>

#include "core/Action.h"
#include "core/Node.h"

namespace eng {

struct Texture;

class ProgressTimer : public Node {
  public:
    // Only bars are drawn; the type is kept so call sites say what they build.
    enum class Type { Bar };

    // An unknown picture gives an empty timer (size zero, draws nothing).
    static std::unique_ptr<ProgressTimer> create(const std::string& picture);
    explicit ProgressTimer(const std::string& picture);

    Type type() const { return Type::Bar; }
    const std::string& picture() const { return picture_; }
    const Texture* texture() const { return texture_; }

    // Where the bar grows from, in unit space of the picture: (0, 0) is the
    // bottom-left corner, (1, 1) the top-right. Clamped to [0, 1].
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    // How much each axis follows the percentage: 1 = fully, 0 = always whole.
    // Clamped to [0, 1].
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }
    // Clamped to [0, 100]; not a number counts as 0.
    void setPercentage(float percent);
    float percentage() const { return percentage_; }

    // The part of the picture shown, in the picture's own points.
    Rect visibleRect() const;

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

  private:
    std::string picture_;
    const Texture* texture_ = nullptr;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

// Animates a progress timer from the percentage it has when the action starts.
// On any other kind of node it does nothing.
class ProgressTo : public IntervalAction {
  public:
    ProgressTo(float duration, float percent) : IntervalAction(duration), to_(percent) {}
    void start(Node* target) override;
    void update(float t) override;

  protected:
    ProgressTimer* bar_ = nullptr;
    float from_ = 0;
    float to_;
};

class ProgressFromTo : public ProgressTo {
  public:
    ProgressFromTo(float duration, float from, float to) : ProgressTo(duration, to), start_(from) {}
    void start(Node* target) override;

  private:
    float start_;
};

namespace act {
inline ActionPtr progressTo(float d, float percent) {
    return std::make_unique<ProgressTo>(d, percent);
}
inline ActionPtr progressFromTo(float d, float from, float to) {
    return std::make_unique<ProgressFromTo>(d, from, to);
}
}  // namespace act

}  // namespace eng
