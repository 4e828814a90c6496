// The menu screens by class name.
#include "menus/Exit_PopUp_Ad_View.h"
#include "menus/LevelScreen_New.h"
#include "menus/Loading_AD.h"
#include "menus/PlayArea_NewScreen.h"
#include "menus/ZindleLoadingScreen.h"
#include "menus/character_selection.h"
#include "menus/main_screen.h"
#include "shell/ScreenRegistry.h"

// Registers one factory per menu screen under its class name. The lambdas capture nothing and
// build nothing here: a scene and its layer are made when an entry is called, so the side effects
// of a screen's constructor, such as hiding banners, wait until then.
void addMenuScreens(ScreenTable& table) {
    table["ZindleLoadingScreen"] = [] { return ZindleLoadingScreen::createScene(); };
    table["main_screen"] = [] { return main_screen::createScene(); };
    table["character_selection"] = [] { return character_selection::createScene(); };
    table["LevelScreen_New"] = [] { return LevelScreen_New::createScene(); };
    table["Loading_AD"] = [] { return Loading_AD::createScene(); };
    table["PlayArea_NewScreen"] = [] { return PlayArea_NewScreen::createScene(); };
    table["Exit_PopUp_Ad_View"] = [] { return Exit_PopUp_Ad_View::scene(); };
}
