// The `dentist` program's main(), the same in every build: the options, the
// list of screens and the headless host are the core's; a shell gives what
// its platform adds.
#pragma once

#include <functional>

struct HostOptions;
class ScriptRunner;

struct HostPlatform {
    // The game in a window, returning the exit status; empty where the build has none.
    std::function<int(const HostOptions&)> window;
    // Plays options.script drawn offscreen (--render), returning the exit
    // status; empty where the build draws nothing.
    std::function<int(const HostOptions&)> renderedScript;
};

int hostMain(int argc, char** argv, const HostPlatform& platform);
