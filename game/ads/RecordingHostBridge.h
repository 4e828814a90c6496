// A host for tests: remembers every call in order and answers string calls
// with scripted text per method name ("" unless told otherwise).
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ads/HostBridge.h"

struct HostCall {
    std::string cls;
    std::string method;
    std::string sig;
    std::vector<HostArg> args;
    bool operator==(const HostCall&) const = default;
};

// "com/a/B.method(I)V [I 1]", for test messages.
std::string describeHostCall(const HostCall& call);
void PrintTo(const HostCall& call, std::ostream* os);

class RecordingHostBridge : public HostBridge {
  public:
    void callVoid(const std::string& cls, const std::string& method, const std::string& sig,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& cls, const std::string& method,
                           const std::string& sig, const std::vector<HostArg>& args) override;

    // Every later string call of `method`, on any class, answers `text`.
    void answer(const std::string& method, std::string text) { answers_[method] = std::move(text); }
    void clearAnswers() { answers_.clear(); }

    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    std::vector<HostCall> calls_;
    std::map<std::string, std::string> answers_;
};
