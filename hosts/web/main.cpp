// The `dentist` page's entry: the game starts once the page's files and the
// kept store are loaded, and runs on the browser's frames after main returns.
#include "WebApp.h"

int main() {
    return startWebGame() ? 0 : 3;
}
