// The screens remember where the finger last was, in their own space, for
// every phase of a touch; the began phase may also act on it.
#pragma once

#include <functional>

#include "core/Input.h"
#include "core/Node.h"

// Adds to `screen` a listener that keeps `touchPoint` at the finger. Without
// `onBegan` every touch is claimed; with it, `onBegan` decides.
void trackTouchPoint(eng::Node& screen, eng::Vec2& touchPoint, bool swallow,
                     std::function<bool(const eng::Touch&)> onBegan = {});
