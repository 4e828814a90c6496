// Where the icon ad goes on the screen: a box in design points (centre and
// size) turned into device pixels from the screen's top-left corner.
#pragma once

#include "core/Math.h"

struct IconAdRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const IconAdRect&) const = default;
};

// The view the box is mapped through: frame in pixels, window in points, and
// pixels per point on each axis.
struct ScreenMapping {
    eng::Size frame;
    eng::Size win;
    float scaleX = 1;
    float scaleY = 1;
    // The running director's view.
    static ScreenMapping current();
};

// Each value is truncated towards zero; a value beyond the int range is held
// at its end, and a value that is not a number becomes 0.
IconAdRect iconAdScreenRect(float x, float y, float w, float h, const ScreenMapping& view);
