// The `dentist` program of a headless-only build (configured with
// DENTIST_DESKTOP=OFF): the same options as with a window, but only the
// headless host to run them.
#include "HostMain.h"

int main(int argc, char** argv) {
    return hostMain(argc, argv, {});
}
