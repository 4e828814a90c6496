# 32-bit ARMv7 with hardware floating point (Android's armeabi-v7a) with
# Debian's g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(DENTIST_CROSS_TRIPLET arm-linux-gnueabihf)
set(DENTIST_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
