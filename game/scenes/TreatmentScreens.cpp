// The treatment scenes by class name.
#include "shell/ScreenRegistry.h"

void addTreatmentScreens(ScreenTable& /*table*/) {}
