// Window and GLES2 context through SDL.
#include "platform/sdl/SdlGlContext.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace sdl {

std::unique_ptr<GlContext> GlContext::create(const Options& o, std::string& error) {
    // SDL picks its video driver during initialization, so the hint has to be set before it.
    if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> c(new GlContext);
    // Set as soon as video is up, so each failure return below lets the destructor undo just what
    // was made.
    c->ownsVideo_ = true;
    // SDL applies these attributes when the window and context are created, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable && !o.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    // Zero or negative sizes are raised to 1.
    c->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(o.width, 1), std::max(o.height, 1), flags);
    if (!c->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->window_);
    if (!c->context_) {
        error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(c->window_, c->context_);
    return c;
}

// Tears down in reverse order of creation: the context needs its window, and the window needs the
// video subsystem.
GlContext::~GlContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Size in pixels, for the GL viewport; on a high-DPI display it can exceed windowSize(), which is
// in window units.
void GlContext::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

void GlContext::windowSize(int& w, int& h) const {
    SDL_GetWindowSize(window_, &w, &h);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
}

// Finds a 3:4 window that fits the first display. A usable area of 1920x1080 gives h = 993 and w =
// 744; at 600x1080 the width is too large, so it becomes 600x800.
void fitPortraitWindow(int& width, int& height) {
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 768, 1024};
    // A little room for the title bar and the panel.
    int h = static_cast<int>(usable.h * 0.92);
    int w = h * 3 / 4;
    if (w > usable.w) {
        w = usable.w;
        h = w * 4 / 3;
    }
    // The minimum, 150x200, is also 3:4.
    width = std::max(w, 150);
    height = std::max(h, 200);
}

}  // namespace sdl
