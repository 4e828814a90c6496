// The treatment scenes by class name.
#include "scenes/ClinicCleaning.h"
#include "scenes/TonsilView.h"
#include "scenes/braces_view.h"
#include "scenes/brushing_view.h"
#include "scenes/root_canel.h"
#include "scenes/teeth_bonding.h"
#include "scenes/tooth_paste_making.h"
#include "scenes/toothpaste_view.h"
#include "scenes/toung_clean.h"
#include "shell/ScreenRegistry.h"

// Fills the caller's table with one small function per scene, so no scene is built here: its
// constructor runs when an entry is called. The lambdas capture nothing and can outlive this call.
void addTreatmentScreens(ScreenTable& table) {
    table["teeth_bonding"] = [] { return teeth_bonding::createScene(); };
    // The same string also stands in this scene's TreatmentTable and its makeScene call, so a
    // rename concerns all three.
    table["braces_view"] = [] { return braces_view::createScene(); };
    table["tooth_paste_making"] = [] { return tooth_paste_making::createScene(); };
    table["toothpaste_view"] = [] { return toothpaste_view::createScene(); };
    table["brushing_view"] = [] { return brushing_view::createScene(); };
    table["root_canel"] = [] { return root_canel::createScene(); };
    table["toung_clean"] = [] { return toung_clean::createScene(); };
    table["TonsilView"] = [] { return TonsilView::createScene(); };
    table["ClinicCleaning"] = [] { return ClinicCleaning::createScene(); };
}
