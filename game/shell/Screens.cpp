// The screen table and the level mapping.
#include "shell/Screens.h"

#include "shell/ScreenRegistry.h"
#include "shell/coin_panal.h"

namespace {

// Runs once, from table(): the panel is listed first, then each adder writes its folder's entries
// into the same map.
ScreenTable makeTable() {
    ScreenTable screens = {
        {"coin_panal", [] { return coin_panal::createScene(); }},
    };
    addMenuScreens(screens);
    addTreatmentScreens(screens);
    return screens;
}

// Built on the first call, so no file's static initialisers have to run earlier. Changes by
// replaceScreen() go into this same map and last until the process ends.
ScreenTable& table() {
    static ScreenTable screens = makeTable();
    return screens;
}

// Level n opens the scene of entry n.
constexpr const char* kLevelScenes[] = {
    nullptr,       "teeth_bonding", "braces_view",    "root_canel", "tooth_paste_making",
    "toung_clean", "TonsilView",    "ClinicCleaning",
};

}  // namespace

std::unique_ptr<eng::Scene> createScreen(const std::string& className) {
    // A lookup with operator[] would insert an empty factory, and isKnownScreen() would then
    // answer true for a class nobody can build.
    const auto it = table().find(className);
    if (it == table().end()) return nullptr;
    return it->second();
}

bool isKnownScreen(const std::string& className) {
    return table().contains(className);
}

std::vector<std::string> knownScreens() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : table()) names.push_back(name);
    return names;
}

ScreenFactory replaceScreen(const std::string& className, ScreenFactory factory) {
    ScreenFactory previous;
    if (auto it = table().find(className); it != table().end()) {
        // The old factory is moved out before its entry is erased; passing it back in later
        // restores the class.
        previous = std::move(it->second);
        table().erase(it);
    }
    if (factory) table()[className] = std::move(factory);
    return previous;
}

const char* levelSceneClass(int level) {
    // Keeps the index inside the array: level 7 gives "ClinicCleaning", level 8 gives null.
    if (level < 1 || level > 7) return nullptr;
    return kLevelScenes[level];
}

bool levelHasScene(int level) {
    const char* name = levelSceneClass(level);
    return name && isKnownScreen(name);
}

std::unique_ptr<eng::Scene> createLevelScene(int level) {
    const char* name = levelSceneClass(level);
    // The null check comes first because a std::string must not be built from a null pointer.
    return name ? createScreen(name) : nullptr;
}
