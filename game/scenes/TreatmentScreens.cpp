// The treatment scenes by class name.
#include "scenes/braces_view.h"
#include "scenes/teeth_bonding.h"
#include "shell/ScreenRegistry.h"

void addTreatmentScreens(ScreenTable& table) {
    table["teeth_bonding"] = [] { return teeth_bonding::createScene(); };
    table["braces_view"] = [] { return braces_view::createScene(); };
}
