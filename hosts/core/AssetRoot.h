// Where the `dentist` program finds the game's assets: the folder --assets or
// $DENTIST_ASSETS names, else beside the program (assets/), else under its
// install prefix (share/dentist/assets), else the source folder it was built
// from.
#pragma once

#include <filesystem>
#include <optional>

// The asset root an installed or moved program uses: `named` when given;
// else the first of <exe dir>/assets, <exe dir>/../share/dentist/assets and
// `builtIn` that holds a catalog folder; else `builtIn`.
std::filesystem::path findAssetRoot(const std::optional<std::filesystem::path>& named,
                                    const std::filesystem::path& executable,
                                    const std::filesystem::path& builtIn);

// Gives the engine the program's asset root: `option` (--assets) when not
// empty, else as findAssetRoot() finds it for this program.
void chooseAssetRoot(const std::filesystem::path& option);
