// An SDL window with a GLES2 context: the desktop window, or an offscreen
// surface (SDL's offscreen video driver over EGL) for headless rendering and
// tests, where no display is needed.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace sdl {

class GlContext {
  public:
    struct Options {
        std::string title = "Dentist";
        int width = 768;  // window points
        int height = 1024;
        bool offscreen = false;
        bool resizable = true;
    };
    // Null, with `error` filled in, when no window or context can be made.
    static std::unique_ptr<GlContext> create(const Options& options, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    void drawableSize(int& w, int& h) const;
    void windowSize(int& w, int& h) const;
    void swap();

  private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
};

// The largest 3 : 4 portrait window that fits the usable screen, in points.
void fitPortraitWindow(int& width, int& height);

}  // namespace sdl
