// The ad-call observer and the shared call pattern.
#include "ads/AdCalls.h"

namespace {

AdCallObserver& observer() {
    static AdCallObserver o;
    return o;
}

}  // namespace

void setAdCallObserver(AdCallObserver o) {
    observer() = std::move(o);
}

namespace adcalls {

void note(const std::string& operation, const std::vector<HostArg>& args) {
    if (!observer()) return;
    std::string line = operation;
    for (const HostArg& a : args) {
        line += ' ';
        if (const int* i = std::get_if<int>(&a)) {
            line += std::to_string(*i);
        } else {
            line += std::get<std::string>(a);
        }
    }
    // A copy, so an observer that replaces itself does not pull the rug.
    AdCallObserver o = observer();
    o(line);
}

void callVoid(const std::string& operation, const std::string& cls, const std::string& method,
              const std::string& sig, const std::vector<HostArg>& args) {
    note(operation, args);
    hostBridge().callVoid(cls, method, sig, args);
}

std::string callString(const std::string& operation, const std::string& cls,
                       const std::string& method, const std::string& sig,
                       const std::vector<HostArg>& args) {
    note(operation, args);
    return hostBridge().callString(cls, method, sig, args);
}

}  // namespace adcalls
