# The web build (emcmake with Debian's emscripten): the engine, the game and
# the `dentist` page. Emscripten's ports need a download, so only what
# Debian ships as headers is used: rapidxml (behind the engine's pugixml
# calls) and stb_image. Tests, benchmarks and the native hosts are not built.

# Only these two folders of the machine's headers are seen, never the rest
# of /usr/include, which belongs to the native compiler.
set(DENTIST_DEBIAN_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${DENTIST_DEBIAN_HEADERS})
foreach(dir rapidxml stb)
    if(NOT EXISTS /usr/include/${dir})
        message(FATAL_ERROR "/usr/include/${dir} is missing: apt-get install librapidxml-dev libstb-dev")
    endif()
    file(CREATE_LINK /usr/include/${dir} ${DENTIST_DEBIAN_HEADERS}/${dir} SYMBOLIC)
endforeach()
set(DENTIST_STB_INCLUDE ${DENTIST_DEBIAN_HEADERS})

add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/engine/platform/web/compat/float_from_chars.h")
add_library(pugixml_over_rapidxml INTERFACE)
target_include_directories(pugixml_over_rapidxml SYSTEM INTERFACE
    ${PROJECT_SOURCE_DIR}/engine/platform/web/pugixml ${DENTIST_DEBIAN_HEADERS})
add_library(pugixml::pugixml ALIAS pugixml_over_rapidxml)
# emscripten links WebGL's GLES2 calls by itself.
add_library(webgl_gles2 INTERFACE)
add_library(PkgConfig::GLESV2 ALIAS webgl_gles2)

# The machine's SDL2 and GLES2 are native: the engine must not take them for its desktop parts.
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig TRUE)
add_subdirectory(engine)
add_subdirectory(engine/render/gles2)
add_subdirectory(engine/platform/web)
add_subdirectory(game)
add_subdirectory(hosts/web)
