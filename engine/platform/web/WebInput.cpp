/*
 * Passes page events to one stored handler, which listen() must set first; until then events are
 * dropped.
 */
#include "platform/web/WebInput.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {

web::EventHandler handler;

}  // namespace

// Kinds as web_input.js numbers them.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_web_event(int kind, int phase, float x, float y) {
    using Kind = eng::HostEvent::Kind;
    constexpr Kind kKinds[] = {Kind::Touch, Kind::Back, Kind::Background, Kind::Foreground};
    // The kind indexes the table below, so it is checked first: 2 gives Background, 4 is ignored.
    if (!handler || kind < 0 || kind > 3 || phase < 0 || phase > 3) return;
    eng::HostEvent e;
    e.kind = kKinds[kind];
    e.phase = static_cast<eng::TouchPhase>(phase);
    e.pixels = {x, y};
    handler(e);
}

namespace web {

void listen(const char* canvasId, EventHandler h) {
    const bool first = !handler;
    handler = std::move(h);
    // Page listeners are added once; a later call swaps only the handler.
    if (first) EM_ASM({ Module.dentistListen(UTF8ToString($0)); }, canvasId);
}

}  // namespace web
