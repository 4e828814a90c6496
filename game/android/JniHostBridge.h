// The real host: static Java methods called through JNI on the thread that
// asks (the engine's main thread, already attached to the VM). A missing
// class or method, or a method that throws, gives no answer and leaves no
// exception pending.
#pragma once

#include <jni.h>

#include "ads/HostBridge.h"

class JniHostBridge : public HostBridge {
  public:
    explicit JniHostBridge(JavaVM* vm, jint version = JNI_VERSION_1_6);

    void callVoid(const std::string& cls, const std::string& method, const std::string& sig,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& cls, const std::string& method,
                           const std::string& sig, const std::vector<HostArg>& args) override;

  private:
    // The calling thread's environment, or null when it is not attached.
    JNIEnv* env() const;

    JavaVM* vm_;
    jint version_;
};
