// The treatment scenes by class name.
#include "scenes/ClinicCleaning.h"
#include "scenes/root_canel.h"
#include "scenes/teeth_bonding.h"
#include "scenes/toung_clean.h"
#include "shell/ScreenRegistry.h"

void addTreatmentScreens(ScreenTable& table) {
    table["teeth_bonding"] = [] { return teeth_bonding::createScene(); };
    table["root_canel"] = [] { return root_canel::createScene(); };
    table["toung_clean"] = [] { return toung_clean::createScene(); };
    table["ClinicCleaning"] = [] { return ClinicCleaning::createScene(); };
}
