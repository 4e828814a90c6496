# The web build (emcmake with Debian's emscripten): the engine, the game and
# the `dentist` page. Emscripten's ports need a download, so only what
# Debian ships as headers is used: stb_image and stb_image_write. Tests,
# benchmarks and the native hosts are not built.

# Only this folder of the machine's headers is seen, never the rest
# of /usr/include, which belongs to the native compiler.
set(DENTIST_DEBIAN_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${DENTIST_DEBIAN_HEADERS})
if(NOT EXISTS /usr/include/stb)
    message(FATAL_ERROR "/usr/include/stb is missing: apt-get install libstb-dev")
endif()
file(CREATE_LINK /usr/include/stb ${DENTIST_DEBIAN_HEADERS}/stb SYMBOLIC)
set(DENTIST_STB_INCLUDE ${DENTIST_DEBIAN_HEADERS})

# emscripten links WebGL's GLES2 calls by itself.
add_library(webgl_gles2 INTERFACE)
add_library(PkgConfig::GLESV2 ALIAS webgl_gles2)

# The machine's SDL2 and GLES2 are native: the engine must not take them for its desktop parts.
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig TRUE)
add_subdirectory(engine)
add_subdirectory(engine/render/gles2)
add_subdirectory(engine/platform/web)
add_subdirectory(game)
add_subdirectory(hosts/core)
add_subdirectory(hosts/web)
