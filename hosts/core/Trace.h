// The trace of a headless run: one event a line on standard output,
// "T KIND DETAILS" with T the simulated time in seconds.
#pragma once

#include <cstdio>
#include <string>

namespace eng {
struct SceneEvent;
}

class Trace {
  public:
    explicit Trace(std::FILE* out = stdout) : out_(out) {}
    void event(const std::string& text);
    // Seconds as the trace writes a fade: at least one decimal.
    static std::string seconds(double s);
    // "scene run CLASS", "scene replace CLASS fade 1.0", "scene push CLASS", "scene pop".
    static std::string sceneText(const eng::SceneEvent& e);
    std::FILE* stream() const { return out_; }
    // Traces the director's scene changes and the pictures and particle files
    // that resolve to nothing.
    void observeScenesAndMisses();

  private:
    std::FILE* out_;
};
