// The 768 × 1024 portrait design space and its mapping to the window as the
// engine reports it. After start-up the mapping is the identity, but screens
// still place everything through it.
#pragma once

#include "core/Math.h"

namespace design {

constexpr float kWidth = 768;
constexpr float kHeight = 1024;

float xFactor();
float yFactor();
float scale();
// A design point mapped to node coordinates.
eng::Vec2 point(float x, float y);
// A design point with an unscaled offset in window units added after mapping.
eng::Vec2 point(float x, float y, float dxWindow, float dyWindow);

}  // namespace design
