// The recording host.
#include "ads/RecordingHostBridge.h"

// Logs void and string calls in one list, in the order they arrive, and renders a call as a single
// line of text. String calls are answered from a map keyed by method name alone, so class,
// signature and arguments do not affect the answer.
std::string describeHostCall(const HostCall& call) {
    std::string s = call.cls + "." + call.method + call.sig + " [";
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i) s += ", ";
        s += describeHostArg(call.args[i]);
    }
    return s + "]";
}

void PrintTo(const HostCall& call, std::ostream* os) {
    *os << describeHostCall(call);
}

void RecordingHostBridge::callVoid(const std::string& cls, const std::string& method,
                                   const std::string& sig, const std::vector<HostArg>& args) {
    calls_.push_back({cls, method, sig, args});
}

std::string RecordingHostBridge::callString(const std::string& cls, const std::string& method,
                                            const std::string& sig,
                                            const std::vector<HostArg>& args) {
    // Recorded before the lookup, so a call without a scripted answer is listed too.
    calls_.push_back({cls, method, sig, args});
    const auto it = answers_.find(method);
    return it == answers_.end() ? std::string() : it->second;
}
