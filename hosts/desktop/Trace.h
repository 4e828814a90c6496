// The trace of a headless run: one event a line on standard output,
// "T KIND DETAILS" with T the simulated time in seconds.
#pragma once

#include <cstdio>
#include <string>

class Trace {
  public:
    explicit Trace(std::FILE* out = stdout) : out_(out) {}
    void event(const std::string& text);
    // Seconds as the trace writes a fade: at least one decimal.
    static std::string seconds(double s);
    std::FILE* stream() const { return out_; }

  private:
    std::FILE* out_;
};
