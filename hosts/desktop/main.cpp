// The `dentist` program: the game in a window, or `--headless --script FILE`
// to play a script on the headless host and print its trace (with `--render`
// it also draws offscreen, so `screenshot PATH` writes PNGs).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AdHost.h"
#include "DesktopApp.h"
#include "OffscreenRender.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "shell/Screens.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: dentist [--size WxH] [--ad KEY=VALUE]... [--store FILE] [--quit-after S]\n"
                 "       dentist --headless --script FILE [--render]\n"
                 "       dentist --list-screens\n"
                 "ad options: banner=PX interstitial=ready|never|after:S reward=ready|never "
                 "icon=ready|never\n");
    return 2;
}

int runRendered(const std::string& path) {
    OffscreenRender offscreen;
    return runScriptFile(path, stdout, stderr,
                         [&offscreen](ScriptRunner& runner) { offscreen.attach(runner); });
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool render = false;
    std::string scriptPath;
    DesktopOptions desktop;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--list-screens") {
            for (const std::string& name : knownScreens()) std::printf("%s\n", name.c_str());
            return 0;
        }
        if (a == "--headless") {
            headless = true;
        } else if (a == "--render") {
            render = true;
        } else if (a == "--script" && hasValue) {
            scriptPath = argv[++i];
        } else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &desktop.width, &desktop.height) != 2 ||
                desktop.width <= 0 || desktop.height <= 0)
                return usage();
        } else if (a == "--ad" && hasValue) {
            std::string error;
            if (!adhost::checkOption(argv[++i], error)) {
                std::fprintf(stderr, "dentist: %s\n", error.c_str());
                return usage();
            }
            desktop.adOptions.push_back(argv[i]);
        } else if (a == "--store" && hasValue) {
            desktop.storeFile = argv[++i];
        } else if (a == "--quit-after" && hasValue) {
            char* end = nullptr;
            desktop.quitAfter = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(desktop.quitAfter > 0)) return usage();
        } else {
            std::fprintf(stderr, "dentist: unknown option %s\n", argv[i]);
            return usage();
        }
    }
    if (headless) {
        if (scriptPath.empty()) return usage();
        return render ? runRendered(scriptPath) : runScriptFile(scriptPath);
    }
    if (!scriptPath.empty() || render) return usage();
    return runDesktop(desktop);
}
