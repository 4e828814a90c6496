// The process-wide host bridge and the bridge to no host.
#include "ads/HostBridge.h"

namespace {

// Stands in for a missing host, so callers of hostBridge() need no null check.
class NoHostBridge final : public HostBridge {
  public:
    void callVoid(const std::string&, const std::string&, const std::string&,
                  const std::vector<HostArg>&) override {}
    std::string callString(const std::string&, const std::string&, const std::string&,
                           const std::vector<HostArg>&) override {
        return {};
    }
};

// Built on first use, so a call made during static initialisation already finds a bridge.
std::unique_ptr<HostBridge>& slot() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<NoHostBridge>();
    return bridge;
}

}  // namespace

HostBridge& hostBridge() {
    return *slot();
}

// Destroys the previous bridge, so references taken from hostBridge() earlier must not be used
// afterwards.
void setHostBridge(std::unique_ptr<HostBridge> bridge) {
    slot() = bridge ? std::move(bridge) : std::make_unique<NoHostBridge>();
}

std::string describeHostArg(const HostArg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return "I " + std::to_string(*i);
    return "S " + std::get<std::string>(arg);
}
