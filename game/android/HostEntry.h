// What the host's Java side calls into when it starts the library: the VM
// hand-over (the JNI bridge and the reward callbacks) and the host entry that
// creates the application object.
#pragma once

#include <jni.h>

#include <memory>

class AppDelegate;

extern "C" {
// Called by the VM when the library is loaded: installs the JNI host bridge
// and binds the reward callbacks to the configured rewarded-ad class.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
// Called once by the engine's Java side at start.
JNIEXPORT void dentist_android_app_init(JNIEnv* env);
}

// The application object the host entry made, or null before the entry ran.
AppDelegate* hostApplication();
// Destroys the application object (tests, and a host that shuts down).
void releaseHostApplication();
