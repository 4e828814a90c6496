// The simulated ad SDK as the headless and desktop hosts install it: options
// from the command line or a script, every ad call reported, reward callbacks
// delivered on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace adhost {

// Checks one KEY=VALUE option (banner=PX, interstitial=ready|never|after:S,
// reward=ready|never, icon=ready|never).
bool checkOption(const std::string& option, std::string& error);
// Installs the simulated SDK as the game's host bridge. Scripts start from
// an SDK with nothing ready; the desktop window from one with everything ready.
void install(const std::vector<std::string>& options,
             std::function<void(const std::string& line)> adCallObserver);
void installAllReady(const std::vector<std::string>& options,
                     std::function<void(const std::string& line)> adCallObserver);
void uninstall();
// Once a tick: delivers what the SDK has queued (loaded, earned).
void pump();
// The host calls the native reward callback: "loaded", "failed" or "earned".
void reward(const std::string& kind);

}  // namespace adhost

class SimulatedAdSdk;
namespace adhost {
// The installed SDK, for the desktop host to draw; null when none.
SimulatedAdSdk* sdk();

}  // namespace adhost
