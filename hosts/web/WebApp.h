// The game in a web page: the canvas with the GLES2 renderer over WebGL, the
// pointer as the finger, Web Audio, the simulated ads drawn over the game,
// the store kept in the browser across visits, and the headless host's
// fixed-step clock (Director::tick(1/60) as often as real time asks). The
// trace the headless host prints goes to the browser's console.
//
// Options come from the page's address:
//   ?ad=banner=100&ad=reward=never   the simulated SDK's readiness, as --ad takes it
//   ?seed=N                          the game's random seed
//   ?clock=test                      time passes only when a test calls dentist_step
//   ?ad-cards=off                    no ad card covers the game, as on the headless host
#pragma once

// Sets the game up on the page and starts its frame loop; false when the page
// cannot show it (no WebGL).
bool startWebGame();
