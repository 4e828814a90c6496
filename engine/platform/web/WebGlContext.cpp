/*
 * Opens a WebGL 1 context on the canvas, makes it current and gives the drawing buffer its first
 * size. GlContext owns the context handle and destroys it at its end, so GL objects made in it
 * must go first. fitToPage() compares with the size it last set, so it can be called repeatedly.
 */
#include "platform/web/WebGlContext.h"

#include <algorithm>
#include <cmath>

namespace web {

std::unique_ptr<GlContext> GlContext::create(const char* canvas, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // An opaque canvas: alpha left in the buffer by blending cannot let the page show through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    auto gl = std::unique_ptr<GlContext>(new GlContext(canvas, context));
    gl->fitToPage();
    return gl;
}

GlContext::GlContext(std::string canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : canvas_(std::move(canvas)), context_(context) {}

GlContext::~GlContext() {
    emscripten_webgl_destroy_context(context_);
}

bool GlContext::fitToPage() {
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    // A canvas 400 CSS pixels wide at ratio 2.5 gets 1000 pixels; a ratio below 1 counts as 1, and
    // a collapsed canvas still gets one pixel.
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // Setting a canvas's size clears it even when the size is the same, so an unchanged size is
    // left alone.
    if (w == width_ && h == height_) return false;
    emscripten_set_canvas_element_size(canvas_.c_str(), w, h);
    width_ = w;
    height_ = h;
    return true;
}

}  // namespace web
