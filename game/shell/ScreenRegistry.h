// Where each part of the game lists its screens: one adder per folder, so the
// menus and the treatment scenes are registered next to their own code.
#pragma once

#include <map>
#include <string>

#include "shell/Screens.h"

using ScreenTable = std::map<std::string, ScreenFactory>;

void addMenuScreens(ScreenTable& table);       // game/menus
void addTreatmentScreens(ScreenTable& table);  // game/scenes
