# A Linux build for another processor with Debian's cross compiler for
# DENTIST_CROSS_TRIPLET and the foreign architecture's multiarch libraries
# (scripts/setup_cross.sh installs both). Its programs run here under qemu's
# user-mode emulator DENTIST_CROSS_QEMU, which tests and test discovery use.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${DENTIST_CROSS_TRIPLET}-g++)
# Libraries and package configs come from /usr/lib/<triplet> only, never the
# build machine's own /usr/lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${DENTIST_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config would answer with the build machine's SDL2 and GLES2: the desktop
# platform is not built for these targets.
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig ON)

find_program(DENTIST_CROSS_EMULATOR ${DENTIST_CROSS_QEMU})
if(NOT DENTIST_CROSS_EMULATOR)
    message(FATAL_ERROR "${DENTIST_CROSS_QEMU} not found: run scripts/setup_cross.sh")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DENTIST_CROSS_EMULATOR})
