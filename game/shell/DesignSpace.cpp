// Design points and the design scale.
#include "shell/DesignSpace.h"

#include "core/Director.h"

namespace design {

namespace {
// Maps design points to the window, swapping the two design sides in landscape so that 1024 × 768
// also gives factors of 1.
eng::Size window() {
    return eng::Director::instance().winSize();
}
}  // namespace

float xFactor() {
    const eng::Size w = window();
    return w.width / (w.width < w.height ? kWidth : kHeight);
}

float yFactor() {
    const eng::Size w = window();
    return w.height / (w.width > w.height ? kWidth : kHeight);
}

float scale() {
    return (xFactor() + yFactor()) * 0.5f;
}

eng::Vec2 point(float x, float y) {
    return {xFactor() * x, yFactor() * y};
}

// With both factors at 0.5, (100, 200, 0, 70) gives (50, 170).
eng::Vec2 point(float x, float y, float dxWindow, float dyWindow) {
    return point(x, y) + eng::Vec2{dxWindow, dyWindow};
}

}  // namespace design
