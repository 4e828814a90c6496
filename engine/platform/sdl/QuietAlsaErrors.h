// While one lives, the ALSA library's own error lines are kept off stderr.
// Opening audio on a machine without a sound card makes ALSA print a line for
// every step of its configuration that finds no card before SDL gives up; the
// game says once, in its own words, that it plays silently, so those lines are
// only noise. ALSA is reached the way SDL reaches it, by loading the shared
// library, so nothing links against it and a machine without it is unchanged.
#pragma once

namespace sdl {

class QuietAlsaErrors {
  public:
    QuietAlsaErrors();
    ~QuietAlsaErrors();
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

  private:
    void* library_ = nullptr;
};

}  // namespace sdl
