// The one road from the game to its host: static Java methods named by class
// path, method name and JNI signature. A host that lacks the class or the
// method, or whose method throws, gives no answer (nothing, or "").
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// An argument of a host call: a Java int or a Java string.
using HostArg = std::variant<int, std::string>;

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    virtual void callVoid(const std::string& cls, const std::string& method, const std::string& sig,
                          const std::vector<HostArg>& args) = 0;
    virtual std::string callString(const std::string& cls, const std::string& method,
                                   const std::string& sig, const std::vector<HostArg>& args) = 0;
};

// The process-wide bridge. Until one is set (or after setting null) it is a
// bridge to no host at all: every call does nothing and answers "".
HostBridge& hostBridge();
void setHostBridge(std::unique_ptr<HostBridge> bridge);

// Installs `bridge` and hands back a plain pointer to it, valid until the next
// setHostBridge.
template <class B>
B* installHostBridge(std::unique_ptr<B> bridge) {
    B* raw = bridge.get();
    setHostBridge(std::move(bridge));
    return raw;
}

// "I 5", "S text": how traces and test messages show an argument.
std::string describeHostArg(const HostArg& arg);
