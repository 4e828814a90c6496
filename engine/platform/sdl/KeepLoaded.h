// Libraries stay loaded to the end of the process.
#pragma once

namespace sdl {

// Marks every library loaded so far (the GL and EGL drivers among them) never
// to be unloaded. The drivers keep some memory of their own to the end; a
// driver unloaded before the leak checker looks leaves frames that name no
// library, which no suppression can match, so a sanitizer run would report
// the driver's leftovers as the game's.
void keepLibrariesLoaded();

}  // namespace sdl
