/*
 * On Linux other than Android, loads the ALSA library at run time and gives it an error handler
 * that drops every message, until the destructor puts ALSA's own back; elsewhere both do nothing.
 */
#include "platform/sdl/QuietAlsaErrors.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace sdl {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {
// The shape of ALSA's snd_lib_error_handler_t; a null handler puts back its own.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void dropError(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler setter(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))
                   : nullptr;
}
}  // namespace

QuietAlsaErrors::QuietAlsaErrors() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (auto set = setter(library_)) set(dropError);
}

QuietAlsaErrors::~QuietAlsaErrors() {
    // Reset before dlclose(), while the library is still held open. If it never loaded, setter()
    // gives null and neither step runs.
    if (auto set = setter(library_)) set(nullptr);
    if (library_) dlclose(library_);
}
#else
QuietAlsaErrors::QuietAlsaErrors() = default;
QuietAlsaErrors::~QuietAlsaErrors() = default;
#endif

}  // namespace sdl
