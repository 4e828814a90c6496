# 64-bit ARM (Android's arm64-v8a) with Debian's g++-aarch64-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(DENTIST_CROSS_TRIPLET aarch64-linux-gnu)
set(DENTIST_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
