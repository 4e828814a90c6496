// SDL events in the engine's terms: the left mouse button is one finger (in
// drawable pixels, top-left origin, as the director takes touches), Esc and
// Backspace are the back key, focus and minimising are background and
// foreground.
#pragma once

#include "core/HostEvent.h"
#include "core/Math.h"

union SDL_Event;

namespace sdl {

using eng::HostEvent;

class InputMapper {
  public:
    // Window size in points (what mouse events use) and the drawable in pixels.
    void setSizes(eng::Size windowPoints, eng::Size drawablePixels) {
        points_ = windowPoints;
        pixels_ = drawablePixels;
    }
    HostEvent translate(const SDL_Event& event);
    bool fingerDown() const { return down_; }

  private:
    eng::Vec2 toPixels(int x, int y) const;

    eng::Size points_{768, 1024};
    eng::Size pixels_{768, 1024};
    bool down_ = false;
};

}  // namespace sdl
