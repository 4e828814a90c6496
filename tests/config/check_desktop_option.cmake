# The desktop option as a fresh machine meets it: a missing development
# package stops the configure and is named, unless the headless-only build
# is asked for by name. Run with -DSOURCE=<repository> -DWORK=<folder>.
function(configure name expect_ok needle)
    set(build ${WORK}/${name})
    file(REMOVE_RECURSE ${build})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/config -B ${build}
                -DDENTIST_SOURCE_DIR=${SOURCE} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expect_ok AND NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: the configure failed:\n${out}${err}")
    endif()
    if(NOT expect_ok AND status EQUAL 0)
        message(FATAL_ERROR "${name}: the configure went through:\n${out}${err}")
    endif()
    # CMake wraps long messages: each word is looked for on its own.
    string(REPLACE " " ";" words "${needle}")
    foreach(word ${words})
        string(FIND "${out}${err}" "${word}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${name}: the configure did not say '${word}':\n${out}${err}")
        endif()
    endforeach()
    message(STATUS "${name}: as expected")
endfunction()

configure(mixer_missing FALSE "missing libsdl2-mixer-dev apt-get -DDENTIST_DESKTOP=OFF"
          -DDENTIST_PRETEND_MISSING=SDL2_mixer)
configure(two_missing FALSE "libsdl2-dev libsdl2-ttf-dev -DDENTIST_DESKTOP=OFF"
          "-DDENTIST_PRETEND_MISSING=sdl2\;SDL2_ttf")
configure(no_pkg_config FALSE "pkg-config -DDENTIST_DESKTOP=OFF" -DDENTIST_PRETEND_MISSING=pkg-config)
configure(headless_by_name TRUE "Headless-only"
          "-DDENTIST_PRETEND_MISSING=pkg-config\;glesv2\;sdl2\;SDL2_image\;SDL2_mixer\;SDL2_ttf"
          -DDENTIST_DESKTOP=OFF)
configure(all_there TRUE "Configuring")
