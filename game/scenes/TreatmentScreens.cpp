// The treatment scenes by class name.
#include "scenes/ClinicCleaning.h"
#include "scenes/teeth_bonding.h"
#include "shell/ScreenRegistry.h"

void addTreatmentScreens(ScreenTable& table) {
    table["teeth_bonding"] = [] { return teeth_bonding::createScene(); };
    table["ClinicCleaning"] = [] { return ClinicCleaning::createScene(); };
}
