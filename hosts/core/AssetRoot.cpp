/*
 * Settles on one assets folder at startup and hands it to the engine's asset catalog. A folder
 * named by the option or the environment is taken without a look at the disk, while the usual
 * places are tried in order.
 */
#include "AssetRoot.h"

#include <cstdlib>
#include <system_error>

#include "core/AssetCatalog.h"

std::filesystem::path findAssetRoot(const std::optional<std::filesystem::path>& named,
                                    const std::filesystem::path& executable,
                                    const std::filesystem::path& builtIn) {
    if (named) return *named;
    const std::filesystem::path dir = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / "assets", (dir / ".." / "share" / "dentist" / "assets").lexically_normal(),
          builtIn}) {
        std::error_code ec;
        // With the error code, a place that cannot be examined counts as one without a catalog
        // instead of throwing.
        if (std::filesystem::is_directory(candidate / "catalog", ec)) return candidate;
    }
    return builtIn;
}

void chooseAssetRoot(const std::filesystem::path& option) {
    std::optional<std::filesystem::path> named;
    if (!option.empty())
        named = option;
    else if (const char* env = std::getenv("DENTIST_ASSETS"); env && *env)
        named = env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    eng::AssetCatalog::setDefaultAssetRoot(
        findAssetRoot(named, ec ? std::filesystem::path{} : exe,
                      eng::AssetCatalog::builtInAssetRoot()),
        " Name the game's assets folder with --assets DIR or DENTIST_ASSETS.");
}
