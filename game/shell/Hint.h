// The way a hint hand shows, in design points: from where the thing to take
// is to where it works.
#pragma once

#include "core/Math.h"

struct Hint {
    eng::Vec2 start, end;
};
