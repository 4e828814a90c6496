// Trace lines.
#include "Trace.h"

#include "core/Director.h"
#include "core/ParticleSystem.h"
#include "core/TextureCache.h"

void Trace::event(const std::string& text) {
    std::fprintf(out_, "%.3f %s\n", eng::Director::instance().totalTime(), text.c_str());
    // Flushing after each line lets a reader on a pipe see an event at once and keeps the earlier
    // lines if the process dies.
    std::fflush(out_);
}

std::string Trace::seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    std::string text = buf;
    // %g drops trailing zeros, so 1 prints as "1" and becomes "1.0". 0.5 already has its point,
    // and 1e+06 is left alone because of its exponent.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string Trace::sceneText(const eng::SceneEvent& e) {
    using Kind = eng::SceneEvent::Kind;
    switch (e.kind) {
        case Kind::Run:
            return "scene run " + e.className;
        case Kind::Replace:
            return "scene replace " + e.className +
                   (e.fade > 0 ? " fade " + seconds(e.fade) : std::string{});
        case Kind::Push:
            return "scene push " + e.className;
        case Kind::Pop:
            return e.refused ? "scene pop refused" : "scene pop";
    }
    return "scene";
}

void Trace::observeScenesAndMisses() {
    eng::Director& d = eng::Director::instance();
    // All three observers capture this Trace by pointer, so it has to outlive the last call made
    // to them.
    d.setSceneObserver([this](const eng::SceneEvent& e) { event(sceneText(e)); });
    d.textureCache().setMissObserver(
        [this](const std::string& name) { event("missing picture " + name); });
    d.particles().setMissObserver(
        [this](const std::string& name) { event("missing particle " + name); });
}
