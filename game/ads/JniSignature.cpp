// The signature check of the JNI bridge.
#include "ads/JniSignature.h"

namespace {
// Walks the parameter list and the arguments in step, one type code per argument, then compares
// all that follows the closing bracket with the expected result type.
constexpr std::string_view kString = "Ljava/lang/String;";
}

bool jniSignatureFits(std::string_view sig, const std::vector<HostArg>& args,
                      std::string_view returnType) {
    if (sig.empty() || sig.front() != '(') return false;
    size_t pos = 1;
    size_t arg = 0;
    while (pos < sig.size() && sig[pos] != ')') {
        // Keeps args[arg] in range when the signature names more parameters than were passed.
        if (arg >= args.size()) return false;
        if (sig[pos] == 'I') {
            if (!std::holds_alternative<int>(args[arg])) return false;
            pos += 1;
        } else if (sig.substr(pos, kString.size()) == kString) {
            if (!std::holds_alternative<std::string>(args[arg])) return false;
            pos += kString.size();
        } else {
            return false;
        }
        ++arg;
    }
    // Catches a missing bracket and left-over arguments: "(I)V" with two ints arrives here with
    // arg at 1.
    if (pos >= sig.size() || arg != args.size()) return false;
    return sig.substr(pos + 1) == returnType;
}
