// The Mesa and EGL drivers keep some memory until the process ends. Under the
// leak checker those blocks are theirs, not ours; this list is linked into the
// renderer tests only, so the game's own code stays fully checked.
#include "DriverLeaks.h"

#include <dlfcn.h>
#include <link.h>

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
    // A driver unloaded before the leak check leaves frames that name no
    // library, and no suppression can match them; so nothing loaded now is
    // ever unloaded.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace eng::testing
