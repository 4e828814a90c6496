// The `dentist` program: the game in a window, or `--headless --script FILE`
// to play a script on the headless host and print its trace (with `--render`
// it also draws offscreen, so `screenshot PATH` writes PNGs).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AdHost.h"
#include "DesktopApp.h"
#include "OffscreenRender.h"
#include "ScriptRunner.h"
#include "core/AssetCatalog.h"
#include "shell/Screens.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: dentist [--size WxH] [--ad KEY=VALUE]... [--store FILE] [--quit-after S]\n"
                 "               [--assets DIR]\n"
                 "       dentist --headless --script FILE [--render] [--assets DIR]\n"
                 "       dentist --list-screens\n"
                 "ad options: banner=PX interstitial=ready|never|after:S reward=ready|never "
                 "icon=ready|never\n");
    return 2;
}

// "WxH", both whole numbers of pixels and nothing after them.
bool parseSize(std::string_view text, int& width, int& height) {
    constexpr int kLargest = 16384;
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto whole = [](std::string_view digits, int& out) {
        const char* end = digits.data() + digits.size();
        auto [ptr, ec] = std::from_chars(digits.data(), end, out);
        return !digits.empty() && ec == std::errc() && ptr == end && out > 0 && out <= kLargest;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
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
            if (!parseSize(argv[++i], desktop.width, desktop.height)) return usage();
        } else if (a == "--ad" && hasValue) {
            std::string error;
            if (!adhost::checkOption(argv[++i], error)) {
                std::fprintf(stderr, "dentist: %s\n", error.c_str());
                return usage();
            }
            desktop.adOptions.push_back(argv[i]);
        } else if (a == "--assets" && hasValue) {
            eng::AssetCatalog::setDefaultAssetRoot(argv[++i]);
        } else if (a == "--store" && hasValue) {
            desktop.storeFile = argv[++i];
        } else if (a == "--quit-after" && hasValue) {
            char* end = nullptr;
            desktop.quitAfter = std::strtod(argv[++i], &end);
            if (*end != '\0' || !std::isfinite(desktop.quitAfter) || !(desktop.quitAfter > 0))
                return usage();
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
