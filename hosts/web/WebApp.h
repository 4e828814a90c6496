// The game in a web page: the canvas with the GLES2 renderer over WebGL, the
// pointer as the finger, Web Audio, the simulated ads drawn over the game,
// the store kept in the browser across visits, on the hosts' frame loop. The
// trace the headless host prints goes to the browser's console.
#pragma once

struct PageOptions;

// Sets the game up on the page and starts its frame loop; false when the page
// cannot show it (no WebGL).
bool startWebGame(const PageOptions& options);
// Reads a play script from the page's server and plays it once the page is
// first clicked (sound may start then), printing its trace; false when the
// page cannot show it or the script cannot be read.
bool startWebScript(const PageOptions& options);
