// The `dentist` program with the desktop platform: the game in a window, or
// a play script on the headless host (drawn offscreen with --render).
#include <cstdio>

#include "AssetRoot.h"
#include "DesktopApp.h"
#include "OffscreenRender.h"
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
                OffscreenRender offscreen;
                return runScriptFile(options.script, stdout, stderr, [&](ScriptRunner& runner) {
                    offscreen.attach(runner);
                    runner.setStepPictures(options.stepPictures);
                });
            }
            return runScriptFile(options.script);
        case HostOptions::Mode::Window:
            break;
    }
    return runDesktop(options);
}
