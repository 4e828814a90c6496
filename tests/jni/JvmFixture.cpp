// Starting the JVM and talking to the stand-ins' call log.
#include "JvmFixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ads/HostBridge.h"
#include "ads/HostSettings.h"
#include "android/JniHostBridge.h"
#include "core/Director.h"
#include "shell/GameState.h"

namespace jnitest {

namespace {

// Both stay null until JvmEnvironment::SetUp has run. A JNIEnv belongs to one thread, so the
// helpers here must be called on the thread that started the JVM.
JavaVM* theVm = nullptr;
JNIEnv* theEnv = nullptr;

class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The options point into this string's own buffer, so it has to live until
        // JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + DENTIST_HOST_CLASSES;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            // Any misuse of JNI by the bridge (a call with an exception
            // pending, a bad reference) stops the JVM with a report.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        // An option the JVM doesn't know makes the start fail instead of being dropped, so the
        // tests can't run without the JNI checks unnoticed.
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&theVm, &env, &args) != JNI_OK) {
            std::fprintf(stderr, "could not start a JVM\n");
            std::abort();
        }
        theEnv = static_cast<JNIEnv*>(env);
    }
    // The JVM is left running: DestroyJavaVM from the main thread waits for
    // its own threads and adds nothing to what is tested.
};

// The initialiser registers the environment before main runs, and GoogleTest takes ownership of
// the object.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Returns a local reference that the caller must delete. Without the log class no test can say
// anything, so a failed lookup prints the Java error and aborts.
jclass hostLogClass() {
    jclass cls = theEnv->FindClass("com/zindle/hosttest/HostLog");
    if (theEnv->ExceptionCheck() || !cls) {
        theEnv->ExceptionDescribe();
        std::abort();
    }
    return cls;
}

// Uses up the reference: it is deleted here and must not be used afterwards. A Java null becomes
// an empty string.
std::string takeString(jstring s) {
    if (!s) return {};
    const char* chars = theEnv->GetStringUTFChars(s, nullptr);
    std::string out(chars, static_cast<size_t>(theEnv->GetStringUTFLength(s)));
    theEnv->ReleaseStringUTFChars(s, chars);
    theEnv->DeleteLocalRef(s);
    return out;
}

}  // namespace

JavaVM* vm() {
    return theVm;
}

JNIEnv* env() {
    return theEnv;
}

std::string drainHostLog() {
    jclass cls = hostLogClass();
    jmethodID drain = theEnv->GetStaticMethodID(cls, "drain", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(theEnv->CallStaticObjectMethod(cls, drain));
    if (theEnv->ExceptionCheck()) theEnv->ExceptionDescribe();
    theEnv->DeleteLocalRef(cls);
    return takeString(text);
}

void answer(const std::string& method, const std::optional<std::string>& text) {
    jclass cls = hostLogClass();
    jmethodID put =
        theEnv->GetStaticMethodID(cls, "answer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring m = theEnv->NewStringUTF(method.c_str());
    // A null reference carries "no text" through to Java, which keeps it distinct from an empty
    // string.
    jstring t = text ? theEnv->NewStringUTF(text->c_str()) : nullptr;
    theEnv->CallStaticVoidMethod(cls, put, m, t);
    if (theEnv->ExceptionCheck()) theEnv->ExceptionDescribe();
    if (t) theEnv->DeleteLocalRef(t);
    theEnv->DeleteLocalRef(m);
    theEnv->DeleteLocalRef(cls);
}

void clearHostLog() {
    jclass cls = hostLogClass();
    jmethodID clear = theEnv->GetStaticMethodID(cls, "clear", "()V");
    theEnv->CallStaticVoidMethod(cls, clear);
    if (theEnv->ExceptionCheck()) theEnv->ExceptionDescribe();
    theEnv->DeleteLocalRef(cls);
}

void JvmTest::SetUp() {
    ::testing::internal::CaptureStdout();
    // Output capture is already on, so JNI warnings from clearing the log count too. clearHostLog
    // calls Java directly and needs no bridge.
    resetGameState();
    setHostSettings({});
    clearHostLog();
    setHostBridge(std::make_unique<JniHostBridge>(theVm));
    eng::Director& d = eng::Director::instance();
    d.reset();
    // These sizes scale design units by 1.40625 across and 1.875 down, which the icon ad's
    // expected pixels depend on.
    d.setFrameSize({1080, 1920});
    d.setDesignResolutionExactFit({768, 1024});
}

void JvmTest::TearDown() {
    EXPECT_FALSE(theEnv->ExceptionCheck()) << "the bridge left a Java exception pending";
    // The exception is cleared after being reported, so one failing test doesn't leave it pending
    // for the next.
    theEnv->ExceptionClear();
    const std::string jvmSaid = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(jvmSaid.find("WARNING"), std::string::npos) << jvmSaid;
    setHostBridge(nullptr);
    setHostSettings({});
    eng::Director::instance().reset();
    resetGameState();
}

// Capture restarts at once because TearDown ends one itself. TearDown sees only later output, so
// the caller must check the text taken here.
std::string JvmTest::takeJvmOutput() {
    std::string text = ::testing::internal::GetCapturedStdout();
    ::testing::internal::CaptureStdout();
    return text;
}

}  // namespace jnitest
