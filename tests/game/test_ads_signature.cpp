// Which calls the JNI bridge lets through to the VM.
#include <gtest/gtest.h>

#include "ads/JniSignature.h"

namespace {

// `returns` is the result type the caller expects, checked against the part after the closing
// bracket.
struct SignatureCase {
    const char* sig;
    std::vector<HostArg> args;
    const char* returns;
    bool fits;
};

TEST(JniSignature, ArgumentsAndResultMustMatchTheSignature) {
    const std::string s = "x";
    const SignatureCase cases[] = {
        {"()V", {}, "V", true},
        {"()Ljava/lang/String;", {}, "Ljava/lang/String;", true},
        {"(I)V", {1}, "V", true},
        {"(IIII)V", {1, 2, 3, 4}, "V", true},
        {"(Ljava/lang/String;)V", {s}, "V", true},
        {"(I)Ljava/lang/String;", {7}, "Ljava/lang/String;", true},
        {"(ILjava/lang/String;I)V", {1, s, 2}, "V", true},
        {"()V", {}, "Ljava/lang/String;", false},
        {"()Ljava/lang/String;", {}, "V", false},
        {"(I)V", {}, "V", false},
        {"()V", {1}, "V", false},
        {"(I)V", {s}, "V", false},
        {"(Ljava/lang/String;)V", {1}, "V", false},
        {"(IIII)V", {1, 2, 3}, "V", false},
        {"(J)V", {1}, "V", false},
        {"(Ljava/lang/Object;)V", {s}, "V", false},
        {"(Ljava/lang/String)V", {s}, "V", false},
        {"(I", {1}, "V", false},
        {"I)V", {1}, "V", false},
        {"", {}, "V", false},
        {"()VV", {}, "V", false},
    };
    for (const SignatureCase& c : cases) {
        SCOPED_TRACE(c.sig);
        EXPECT_EQ(jniSignatureFits(c.sig, c.args, c.returns), c.fits);
    }
}

}  // namespace
