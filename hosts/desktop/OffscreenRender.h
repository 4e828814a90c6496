// `--headless --render`: the script runner draws through the GLES2 renderer
// on an offscreen surface (SDL's offscreen video driver over EGL, no display)
// and `screenshot PATH` writes the frame as a PNG.
#pragma once

class ScriptRunner;

class OffscreenRender {
  public:
    OffscreenRender();
    ~OffscreenRender();
    OffscreenRender(const OffscreenRender&) = delete;
    OffscreenRender& operator=(const OffscreenRender&) = delete;

    // Gives the runner its renderer factory and screenshot writer; this object
    // must outlive the runner's run and destruction.
    void attach(ScriptRunner& runner);

  private:
    struct State;
    State* state_;
};
