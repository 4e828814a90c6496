// The menu screens by class name.
#include "shell/ScreenRegistry.h"

void addMenuScreens(ScreenTable& /*table*/) {}
