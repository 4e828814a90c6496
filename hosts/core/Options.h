// The `dentist` program's command line, read in one place for every build:
// the window (`dentist [--size WxH] ...`), a play script on the headless host
// (`dentist --headless --script FILE`), or the list of screens.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct HostOptions {
    enum class Mode { Window, Script, ListScreens };
    Mode mode = Mode::Window;

    // --headless --script FILE [--render] [--step-pictures PREFIX]
    std::string script;
    bool render = false;       // draw offscreen, so `screenshot PATH` writes PNGs
    std::string stepPictures;  // a picture as each commented step begins: PREFIXnn.png

    // The window
    int width = 0;  // window points; 0 = the largest 3 : 4 that fits
    int height = 0;
    std::vector<std::string> ads;     // KEY=VALUE, as the script `ads` command takes them
    std::filesystem::path storeFile;  // empty = the XDG data directory
    double quitAfter = 0;             // game seconds after which the game ends; 0 = never

    std::filesystem::path assets;  // --assets DIR; empty = the usual places
};

// The usage text every refusal prints.
extern const char* const kUsage;

// Reads the arguments after the program's name. False with `error` saying
// what is wrong (empty when only the usage needs saying).
bool parseOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// Parses argv, and prints a refusal with the usage text on stderr; the exit
// status for a refusal is 2.
bool parseCommandLine(int argc, char** argv, HostOptions& options);
