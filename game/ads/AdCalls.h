// The call pattern every ad operation follows: tell the observer, then make
// one static call through the host bridge.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/HostBridge.h"

// Sees every ad operation as "CLASS::OPERATION" followed by the arguments it
// passes to the host, space-separated: "Orvane::showIconAd 399 866 281 187".
using AdCallObserver = std::function<void(const std::string& line)>;
void setAdCallObserver(AdCallObserver observer);

namespace adcalls {

// `operation` is the game-side name ("Orvane::showBannerAdsTop").
void note(const std::string& operation, const std::vector<HostArg>& args = {});
void callVoid(const std::string& operation, const std::string& cls, const std::string& method,
              const std::string& sig, const std::vector<HostArg>& args = {});
std::string callString(const std::string& operation, const std::string& cls,
                       const std::string& method, const std::string& sig,
                       const std::vector<HostArg>& args = {});

}  // namespace adcalls
