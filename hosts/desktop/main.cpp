// The `dentist` program with the desktop platform: the game in a window, or
// a play script on the headless host (drawn offscreen with --render).
#include "DesktopApp.h"
#include "HostMain.h"
#include "OffscreenRender.h"
#include "Options.h"
#include "ScriptRunner.h"

int main(int argc, char** argv) {
    HostPlatform platform;
    platform.window = runDesktop;
    platform.renderedScript = [](const HostOptions& options) {
        OffscreenRender offscreen;
        return runScriptFile(options.script, stdout, stderr, [&](ScriptRunner& runner) {
            offscreen.attach(runner);
            runner.setStepPictures(options.stepPictures);
        });
    };
    return hostMain(argc, argv, platform);
}
