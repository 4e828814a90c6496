// The `dentist` program of a headless-only build (configured with
// DENTIST_DESKTOP=OFF): the same options as with a window, but only the
// headless host to run them.
#include <cstdio>

#include "AssetRoot.h"
#include "Options.h"
#include "ScriptRunner.h"
#include "shell/Screens.h"

int main(int argc, char** argv) {
    HostOptions options;
    if (!parseCommandLine(argc, argv, options)) return 2;
    chooseAssetRoot(options.assets);
    switch (options.mode) {
        case HostOptions::Mode::ListScreens:
            for (const std::string& name : knownScreens()) std::printf("%s\n", name.c_str());
            return 0;
        case HostOptions::Mode::Script:
            if (options.render) {
                std::fprintf(stderr,
                             "dentist: this build draws nothing (DENTIST_DESKTOP=OFF), so "
                             "--render is not available\n");
                return 2;
            }
            return runScriptFile(options.script);
        case HostOptions::Mode::Window:
            break;
    }
    std::fprintf(stderr,
                 "dentist: this build has no window (DENTIST_DESKTOP=OFF); "
                 "play a script with --headless --script FILE\n");
    return 3;
}
