// The JNI host bridge: look up, call once, convert, release.
#include "android/JniHostBridge.h"

#include "ads/JniSignature.h"

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

bool clearIfThrown(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A UTF-8 lead byte: how many continuation bytes follow, its payload bits,
// and the smallest code point that length may carry (less is overlong).
struct Utf8Lead {
    int extra;
    char32_t bits;
    char32_t least;
};

Utf8Lead utf8Lead(unsigned char b) {
    if (b < 0x80) return {0, b, 0};
    if ((b & 0xE0) == 0xC0) return {1, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {2, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {3, b & 0x07u, 0x10000};
    return {-1, 0, 0};
}

// UTF-8 to UTF-16 for NewString, which takes any text, where NewStringUTF
// would need modified UTF-8. Bytes that are not UTF-8 become U+FFFD.
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(s[i]));
        char32_t cp = lead.bits;
        size_t used = 1;
        bool whole = lead.extra >= 0;
        // A byte that breaks a sequence is not swallowed: it starts the next one.
        for (int k = 0; whole && k < lead.extra; ++k) {
            const int c = i + used < s.size() ? static_cast<unsigned char>(s[i + used]) : 0;
            whole = (c & 0xC0) == 0x80;
            if (whole) {
                cp = (cp << 6) | (c & 0x3F);
                ++used;
            }
        }
        i += used;
        if (!whole || cp < lead.least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// A resolved static method with its arguments as Java values; every local
// reference it made goes when it does.
class StaticCall {
  public:
    StaticCall(JNIEnv* env, const std::string& cls, const std::string& method,
               const std::string& sig, const std::vector<HostArg>& args)
        : env_(env) {
        cls_ = env_->FindClass(cls.c_str());
        if (clearIfThrown(env_) || !cls_) return;
        method_ = env_->GetStaticMethodID(cls_, method.c_str(), sig.c_str());
        if (clearIfThrown(env_) || !method_) {
            method_ = nullptr;
            return;
        }
        values_.reserve(args.size());
        for (const HostArg& a : args) {
            jvalue v{};
            if (const int* i = std::get_if<int>(&a)) {
                v.i = *i;
            } else {
                const std::u16string text = toUtf16(std::get<std::string>(a));
                jstring js = env_->NewString(reinterpret_cast<const jchar*>(text.data()),
                                             static_cast<jsize>(text.size()));
                if (clearIfThrown(env_) || !js) {
                    method_ = nullptr;
                    return;
                }
                strings_.push_back(js);
                v.l = js;
            }
            values_.push_back(v);
        }
    }
    ~StaticCall() {
        for (jstring s : strings_) env_->DeleteLocalRef(s);
        if (cls_) env_->DeleteLocalRef(cls_);
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    bool ready() const { return method_ != nullptr; }
    jclass cls() const { return cls_; }
    jmethodID method() const { return method_; }
    const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }

  private:
    JNIEnv* env_;
    jclass cls_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jvalue> values_;
    std::vector<jstring> strings_;
};

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, jint version) : vm_(vm), version_(version) {}

JNIEnv* JniHostBridge::env() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, version_) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

void JniHostBridge::callVoid(const std::string& cls, const std::string& method,
                             const std::string& sig, const std::vector<HostArg>& args) {
    if (!jniSignatureFits(sig, args, "V")) return;
    JNIEnv* env = this->env();
    // An exception someone else left pending is theirs; no JNI call is safe
    // until it is dealt with.
    if (!env || env->ExceptionCheck()) return;
    StaticCall call(env, cls, method, sig, args);
    if (!call.ready()) return;
    env->CallStaticVoidMethodA(call.cls(), call.method(), call.values());
    clearIfThrown(env);
}

std::string JniHostBridge::callString(const std::string& cls, const std::string& method,
                                      const std::string& sig, const std::vector<HostArg>& args) {
    if (!jniSignatureFits(sig, args, kStringType)) return {};
    JNIEnv* env = this->env();
    if (!env || env->ExceptionCheck()) return {};
    StaticCall call(env, cls, method, sig, args);
    if (!call.ready()) return {};
    jobject result = env->CallStaticObjectMethodA(call.cls(), call.method(), call.values());
    if (clearIfThrown(env)) {
        if (result) env->DeleteLocalRef(result);
        return {};
    }
    if (!result) return {};
    auto js = static_cast<jstring>(result);
    std::string text;
    if (const char* chars = env->GetStringUTFChars(js, nullptr)) {
        text.assign(chars, static_cast<size_t>(env->GetStringUTFLength(js)));
        env->ReleaseStringUTFChars(js, chars);
    } else {
        clearIfThrown(env);
    }
    env->DeleteLocalRef(js);
    return text;
}
