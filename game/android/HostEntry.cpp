// The host entry and the VM hand-over.
#include "android/HostEntry.h"

#include <cstdio>

#include "ads/HostBridge.h"
#include "ads/HostSettings.h"
#include "android/JniHostBridge.h"
#include "android/RewardNatives.h"
#include "shell/AppDelegate.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

std::unique_ptr<AppDelegate>& applicationSlot() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}

void debugLine(const char* tag, const char* text) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, tag, "%s", text);
#else
    std::fprintf(stderr, "D/%s: %s\n", tag, text);
#endif
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* raw = nullptr;
    if (!vm || vm->GetEnv(&raw, JNI_VERSION_1_6) != JNI_OK) return JNI_VERSION_1_6;
    setHostBridge(std::make_unique<JniHostBridge>(vm));
    // The exported names already cover the SDK's own class; a host that keeps
    // it elsewhere gets the callbacks bound by hand.
    const std::string& cls = hostSettings().rewardCallbackClass;
    if (cls != HostSettings{}.rewardCallbackClass)
        registerRewardCallbacks(static_cast<JNIEnv*>(raw), cls.c_str());
    return JNI_VERSION_1_6;
}

JNIEXPORT void dentist_android_app_init(JNIEnv*) {
    debugLine("main", "dentist_android_app_init");
    auto& slot = applicationSlot();
    slot.reset();
    slot = std::make_unique<AppDelegate>();
}

}  // extern "C"

AppDelegate* hostApplication() {
    return applicationSlot().get();
}

void releaseHostApplication() {
    applicationSlot().reset();
}
