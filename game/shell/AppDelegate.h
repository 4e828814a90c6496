// The application object: what happens when the host starts the library,
// sends it to the background and brings it back.
#pragma once

#include <string>

namespace eng {
class Node;
}

struct GLContextAttrs {
    int redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits;
    bool multisampling;
};

class AppDelegate {
  public:
    // The host's view name is a host setting.
    explicit AppDelegate(std::string viewName = "Dentist");
    ~AppDelegate();

    static GLContextAttrs initGLContextAttrs();
    bool applicationDidFinishLaunching() { return launch(true); }
    // The launch steps; without the splash for scripts and tests that start
    // on another screen.
    bool launch(bool withSplash);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Squeezes a screen's layer under the top banner (once the banner reports
    // its height) and restarts the background music if it has stopped.
    static void GetBannerHeight(eng::Node* layer);

    static AppDelegate* current();

  private:
    std::string viewName_;
};
