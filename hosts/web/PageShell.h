// What the page's two ways to run (the game played by a person, a play
// script played by the runner) share: the canvas, the renderer on it, the
// store's file and keeping it in the browser.
#pragma once

#include <memory>
#include <string>

#include "platform/web/WebGlContext.h"
#include "render/gles2/GlesRenderer.h"

namespace page {

// The store's folder is kept in the browser's IndexedDB by web_store.js.
inline constexpr const char* kStoreFile = "/store/store.txt";

// The address's query as "key=value" lines.
std::string addressQuery();
// The WebGL context on the page's canvas; null (said on stderr) without WebGL.
std::unique_ptr<web::GlContext> openCanvas();
// The GLES2 renderer over the canvas, its pictures loaded into the director's
// texture cache; null (said on stderr) when its shaders do not build.
std::unique_ptr<eng::GlesRenderer> makeRenderer(const web::GlContext& canvas);
// Copies the store's folder to IndexedDB (once the store's file is saved).
void keepStore();
// Notes the first frame's time for the page's start-up figure.
void firstFrameShown();

}  // namespace page
