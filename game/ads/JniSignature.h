// Whether a call's arguments and expected result fit its JNI signature. A
// Java call with arguments of the wrong kind would corrupt the VM, so the
// JNI bridge declines such a call instead.
#pragma once

#include <string_view>
#include <vector>

#include "ads/HostBridge.h"

// Parameters may be I (int) and Ljava/lang/String; (string) only; the result
// type must be exactly `returnType` ("V", "Ljava/lang/String;").
bool jniSignatureFits(std::string_view sig, const std::vector<HostArg>& args,
                      std::string_view returnType);
