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
// The options a window or page starts its SDK with: unless they name the
// banner's height, it is about as tall on a frame `frameHeight` pixels high as
// a phone's banner is on its screen (150 of 1920 pixels).
std::vector<std::string> withBannerDefault(const std::vector<std::string>& options,
                                           double frameHeight);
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
