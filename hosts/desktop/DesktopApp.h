// The windowed game: an SDL window with the GLES2 renderer, the mouse as the
// finger, sound through SDL2_mixer, the simulated ads drawn over the game,
// the store in the user's data directory, and the fixed-step clock of the
// headless host (Director::tick(1/60) as often as real time asks).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct DesktopOptions {
    int width = 0;  // window points; 0 = the largest 3 : 4 that fits
    int height = 0;
    std::vector<std::string> adOptions;  // as the script `ads` command takes them
    std::filesystem::path storeFile;     // empty = the XDG data directory
    double quitAfter = 0;                // game seconds after which the game ends; 0 = never
};

// The file the key-value store lives in: $XDG_DATA_HOME/dentist/store.txt, or
// ~/.local/share/dentist/store.txt.
std::filesystem::path defaultStoreFile();

// Runs until the window is closed or the game ends; the exit status.
int runDesktop(const DesktopOptions& options);
