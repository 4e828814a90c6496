// The menu screens by class name.
#include "menus/ZindleLoadingScreen.h"
#include "menus/character_selection.h"
#include "menus/main_screen.h"
#include "shell/ScreenRegistry.h"

void addMenuScreens(ScreenTable& table) {
    table["ZindleLoadingScreen"] = [] { return ZindleLoadingScreen::createScene(); };
    table["main_screen"] = [] { return main_screen::createScene(); };
    table["character_selection"] = [] { return character_selection::createScene(); };
}
