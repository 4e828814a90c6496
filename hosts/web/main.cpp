// The `dentist` page's entry: the game starts once the page's files and the
// kept store are loaded, and runs on the browser's frames after main returns.
#include "PageOptions.h"
#include "PageShell.h"
#include "WebApp.h"

int main() {
    const PageOptions options = readPageOptions(page::addressQuery());
    const bool started = options.script.empty() ? startWebGame(options) : startWebScript(options);
    return started ? 0 : 3;
}
