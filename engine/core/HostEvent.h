// What a platform hands the host between frames, in the engine's terms: one
// finger (drawing-buffer pixels, top-left origin, as the director takes
// touches), the back key, the window or page going away and coming back,
// its size changing, and the user closing it.
#pragma once

#include "core/Input.h"
#include "core/Math.h"

namespace eng {

struct HostEvent {
    enum class Kind { None, Touch, Back, Background, Foreground, Resized, Quit };
    Kind kind = Kind::None;
    TouchPhase phase = TouchPhase::Began;
    Vec2 pixels;  // Touch
};

}  // namespace eng
