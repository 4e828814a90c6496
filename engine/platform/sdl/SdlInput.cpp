/*
 * Turns each SDL event into at most one HostEvent, or a default one when the event has no meaning
 * here. The flag down_ is carried from event to event, so a touch comes out as Began, then Moved,
 * then Ended, and motion without a press is dropped. Positions go through toPixels with the sizes
 * last given to setSizes; a Resized result does not update them, so the caller supplies the new
 * ones.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

namespace sdl {

using eng::TouchPhase;

eng::Vec2 InputMapper::toPixels(int x, int y) const {
    // A window 768 points wide with a 1536 pixel drawable gives sx = 2, so x = 100 becomes 200. A
    // zero width or height falls back to 1 instead of dividing by zero.
    const float sx = points_.width > 0 ? pixels_.width / points_.width : 1.0f;
    const float sy = points_.height > 0 ? pixels_.height / points_.height : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

HostEvent InputMapper::translate(const SDL_Event& e) {
    HostEvent out;
    switch (e.type) {
        case SDL_QUIT:
            out.kind = HostEvent::Kind::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || down_) break;
            down_ = true;
            out = {HostEvent::Kind::Touch, TouchPhase::Began, toPixels(e.button.x, e.button.y)};
            break;
        case SDL_MOUSEMOTION:
            if (!down_) break;
            out = {HostEvent::Kind::Touch, TouchPhase::Moved, toPixels(e.motion.x, e.motion.y)};
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !down_) break;
            down_ = false;
            out = {HostEvent::Kind::Touch, TouchPhase::Ended, toPixels(e.button.x, e.button.y)};
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first press counts as Back.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                out.kind = HostEvent::Kind::Back;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // No Ended is sent for an open touch, and the later button-up is ignored
                    // because down_ is already false.
                    out.kind = HostEvent::Kind::Background;
                    // A finger cannot stay down while the game is away.
                    if (down_) down_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.kind = HostEvent::Kind::Foreground;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.kind = HostEvent::Kind::Resized;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return out;
}

}  // namespace sdl
