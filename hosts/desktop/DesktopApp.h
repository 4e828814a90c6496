// The windowed game: an SDL window with the GLES2 renderer, the mouse as the
// finger, sound through SDL2_mixer, the simulated ads drawn over the game,
// the store in the user's data directory, on the hosts' frame loop.
#pragma once

#include <filesystem>

struct HostOptions;

// The file the key-value store lives in: $XDG_DATA_HOME/dentist/store.txt, or
// ~/.local/share/dentist/store.txt.
std::filesystem::path defaultStoreFile();

// Runs until the window is closed or the game ends; the exit status (3: no window).
int runDesktop(const HostOptions& options);
