// Keeps the GL drivers' own leftovers out of the leak checker's report.
#pragma once

namespace eng::testing {

// Marks every library loaded so far (the GL and EGL drivers among them) to
// stay loaded until the process ends.
void keepDriversLoaded();

}  // namespace eng::testing
