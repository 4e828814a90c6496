// One JVM for the whole test program, started in-process with the Java
// stand-ins for the host on its class path, and a fixture that puts the JNI
// bridge in front of it.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <optional>
#include <string>

namespace jnitest {

JavaVM* vm();
JNIEnv* env();

// What the stand-in classes were asked since the last call, one call a line
// ("OrvaneAdsBridge.showIconAd 399 866 281 187").
std::string drainHostLog();
// Every later call of `method` answers `text`; no text answers a Java null.
void answer(const std::string& method, const std::optional<std::string>& text);
void clearHostLog();

// Every test runs with the JVM's standard output captured: with -Xcheck:jni
// the JVM reports there any misuse of JNI it sees ("WARNING in native
// method: ..."), and a test fails on any such report.
class JvmTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // What the JVM printed since the test began (or the last call).
    std::string takeJvmOutput();
};

}  // namespace jnitest
