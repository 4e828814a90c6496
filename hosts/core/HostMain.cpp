/*
 * Turns the command line into one run of the program and its exit status. The options are parsed
 * first because the asset root and the mode come from them; scripts and the window then go to the
 * matching runner, or to a message where the platform has none.
 */
#include "HostMain.h"

#include <cstdio>
#include <string>

#include "AssetRoot.h"
#include "Options.h"
#include "ScriptRunner.h"
#include "shell/Screens.h"

int hostMain(int argc, char** argv, const HostPlatform& platform) {
    HostOptions options;
    if (!parseCommandLine(argc, argv, options)) return 2;
    chooseAssetRoot(options.assets);
    switch (options.mode) {
        case HostOptions::Mode::ListScreens:
            for (const std::string& name : knownScreens()) std::printf("%s\n", name.c_str());
            return 0;
        case HostOptions::Mode::Script:
            // A script that is not drawn needs nothing from the platform.
            if (!options.render) return runScriptFile(options.script);
            if (platform.renderedScript) return platform.renderedScript(options);
            std::fprintf(stderr,
                         "dentist: this build draws nothing (DENTIST_DESKTOP=OFF), so "
                         "--render is not available\n");
            return 2;
        case HostOptions::Mode::Window:
            break;
    }
    if (platform.window) return platform.window(options);
    std::fprintf(stderr,
                 "dentist: this build has no window (DENTIST_DESKTOP=OFF); "
                 "play a script with --headless --script FILE\n");
    return 3;
}
