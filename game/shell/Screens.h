// Every screen and treatment scene by class name, and the level → scene
// mapping. Screens that have not been built yet are simply not listed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Scene.h"

using ScreenFactory = std::function<std::unique_ptr<eng::Scene>()>;

// A new scene of the screen class `className`, or null for an unknown class.
std::unique_ptr<eng::Scene> createScreen(const std::string& className);
bool isKnownScreen(const std::string& className);
// Every class createScreen() knows, in name order.
std::vector<std::string> knownScreens();
// Tests stand in scenes of their own: installs `factory` (an empty one
// removes the class) and hands back what was there before.
ScreenFactory replaceScreen(const std::string& className, ScreenFactory factory);

// The treatment scene that starts `level` (1 … 7), or null when that level has
// no scene.
std::unique_ptr<eng::Scene> createLevelScene(int level);
const char* levelSceneClass(int level);
// Whether createLevelScene(level) would open a scene.
bool levelHasScene(int level);
