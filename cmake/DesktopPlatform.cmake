# The desktop platform: the SDL2 window with its GL ES 2 context, audio,
# pictures and fonts. It is built unless a headless-only build is asked for
# by name (-DDENTIST_DESKTOP=OFF); a machine without one of its development
# packages stops the configure, naming what to install.
option(DENTIST_DESKTOP "Build the desktop window and renderer (SDL2, GLES2); OFF for a headless-only dentist" ON)
# pkg-config modules to take as missing, so a test can see the refusal on a
# machine that has them all.
set(DENTIST_PRETEND_MISSING "" CACHE STRING "pkg-config modules the desktop check takes as missing")
mark_as_advanced(DENTIST_PRETEND_MISSING)

macro(dentist_find_desktop_platform)
    if(NOT DENTIST_DESKTOP)
        message(STATUS "Headless-only build: no desktop window, renderer or sound (DENTIST_DESKTOP=OFF)")
    else()
        find_package(PkgConfig)
        if(NOT PkgConfig_FOUND OR "pkg-config" IN_LIST DENTIST_PRETEND_MISSING)
            message(FATAL_ERROR "The desktop build needs pkg-config: apt-get install pkg-config, "
                                "or configure with -DDENTIST_DESKTOP=OFF for a headless-only build.")
        endif()
        set(_dentist_missing_packages "")
        # prefix, pkg-config module, Debian package
        foreach(_dentist_module GLESV2:glesv2:libgles-dev SDL2:sdl2:libsdl2-dev
                SDL2_IMAGE:SDL2_image:libsdl2-image-dev SDL2_MIXER:SDL2_mixer:libsdl2-mixer-dev
                SDL2_TTF:SDL2_ttf:libsdl2-ttf-dev)
            string(REPLACE ":" ";" _dentist_parts ${_dentist_module})
            list(GET _dentist_parts 0 _dentist_prefix)
            list(GET _dentist_parts 1 _dentist_name)
            list(GET _dentist_parts 2 _dentist_package)
            if(NOT _dentist_name IN_LIST DENTIST_PRETEND_MISSING)
                pkg_check_modules(${_dentist_prefix} QUIET IMPORTED_TARGET GLOBAL ${_dentist_name})
            endif()
            if(_dentist_name IN_LIST DENTIST_PRETEND_MISSING OR NOT ${_dentist_prefix}_FOUND)
                list(APPEND _dentist_missing_packages ${_dentist_package})
                message(STATUS "Desktop platform: ${_dentist_name} not found (Debian package ${_dentist_package})")
            endif()
        endforeach()
        if(_dentist_missing_packages)
            list(JOIN _dentist_missing_packages " " _dentist_missing_text)
            message(FATAL_ERROR "The desktop build is missing ${_dentist_missing_text}: "
                                "apt-get install ${_dentist_missing_text}, "
                                "or configure with -DDENTIST_DESKTOP=OFF for a headless-only build.")
        endif()
    endif()
endmacro()
