/*
 * Walks the loaded objects and reopens each named one by its path to pin it.
 */
#include "platform/sdl/KeepLoaded.h"

#include <dlfcn.h>
#include <link.h>

namespace sdl {

void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program usually comes with an empty name.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace sdl
