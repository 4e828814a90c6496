// The page's events in the engine's terms: one pointer (mouse or the first
// finger) is the finger, in drawing-buffer pixels with a top-left origin as
// the director takes touches; Esc and Backspace are the back key; the page
// being hidden or shown is background and foreground. The first press also
// lets sound start, as browsers allow only after a gesture.
#pragma once

#include <functional>

#include "core/HostEvent.h"

namespace web {

using EventHandler = std::function<void(const eng::HostEvent&)>;

// Listens on the canvas `canvasId` (an element id) and the document; events
// go to `handler` as they come, between frames. A second call replaces the handler.
void listen(const char* canvasId, EventHandler handler);

}  // namespace web
