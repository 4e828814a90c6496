// The Mesa and EGL drivers keep some memory until the process ends. Under the
// leak checker those blocks are theirs, not ours; this list is linked into the
// renderer tests only, so the game's own code stays fully checked.
#include "DriverLeaks.h"

#include "platform/sdl/KeepLoaded.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libLLVM\n"
           "leak:libdrm\n"
           "leak:libdbus\n";
}

namespace eng::testing {

void keepDriversLoaded() {
    sdl::keepLibrariesLoaded();
}

}  // namespace eng::testing
