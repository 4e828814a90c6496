// Plays a script text or file through the runner in-process and keeps its
// exit status, trace and messages.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Script.h"
#include "ScriptInclude.h"
#include "ScriptRunner.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Collects what a FILE* is given, as the runner writes it.
class Capture {
  public:
    Capture() : file_(open_memstream(&data_, &size_)) {}
    ~Capture() {
        if (file_) std::fclose(file_);
        std::free(data_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::FILE* file() const { return file_; }
    std::string text() {
        std::fflush(file_);
        return std::string(data_, size_);
    }

  private:
    char* data_ = nullptr;
    size_t size_ = 0;
    std::FILE* file_;
};

inline Outcome runText(const std::string& text) {
    Capture out, err;
    Outcome r;
    {
        ScriptRunner runner(out.file(), err.file());
        r.status = runner.run(script::parse(text));
    }
    r.out = out.text();
    r.err = err.text();
    return r;
}

inline Outcome runFile(const std::string& path) {
    Capture out, err;
    Outcome r;
    r.status = runScriptFile(path, out.file(), err.file());
    r.out = out.text();
    r.err = err.text();
    return r;
}

}  // namespace
