// The `dentist` program where SDL2 is not available: `--headless --script FILE`
// plays a script on the headless host and prints its trace.
#include <cstdio>
#include <cstring>
#include <string>

#include "ScriptRunner.h"
#include "core/AssetCatalog.h"
#include "shell/Screens.h"

namespace {
int usage() {
    std::fprintf(stderr,
                 "usage: dentist --headless --script FILE [--assets DIR]\n"
                 "       dentist --list-screens\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-screens") == 0) {
            for (const std::string& name : knownScreens()) std::printf("%s\n", name.c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            eng::AssetCatalog::setDefaultAssetRoot(argv[++i]);
        } else {
            std::fprintf(stderr, "dentist: unknown option %s\n", argv[i]);
            return usage();
        }
    }
    if (!headless || scriptPath.empty()) return usage();
    return runScriptFile(scriptPath);
}
