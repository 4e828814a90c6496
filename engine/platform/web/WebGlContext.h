// The page's canvas as a WebGL 1 context for the GLES2 renderer. The page's
// style decides how large the canvas shows; its drawing buffer follows that
// size times the device's pixel ratio, so pictures stay sharp on phones.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

namespace web {

class GlContext {
  public:
    // `canvas` is a CSS selector ("#canvas"); null with `error` set when the
    // browser gives no WebGL.
    static std::unique_ptr<GlContext> create(const char* canvas, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Sizes the drawing buffer to the canvas as the page shows it; true when
    // that changed the buffer's size.
    bool fitToPage();
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GlContext(std::string canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);

    std::string canvas_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace web
