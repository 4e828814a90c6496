# Plays SCRIPT three times with DENTIST, twice headless and once drawn
# offscreen (--render, where RENDER is ON), and holds the three traces to be
# the same byte for byte: the same script and seed give the same game.
cmake_minimum_required(VERSION 3.20)

set(runs "--headless" "--headless")
if(RENDER)
    list(APPEND runs "--headless --render")
endif()
set(first "")
foreach(run IN LISTS runs)
    separate_arguments(flags UNIX_COMMAND "${run}")
    execute_process(COMMAND ${DENTIST} ${flags} --script ${SCRIPT}
                    OUTPUT_VARIABLE trace ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${run} ended with ${status}: ${errors}")
    endif()
    if(first STREQUAL "")
        set(first "${trace}")
    elseif(NOT trace STREQUAL first)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/determinism_first.txt "${first}")
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/determinism_other.txt "${trace}")
        message(FATAL_ERROR "${run} gave another trace; both are beside this test "
                            "(determinism_first.txt, determinism_other.txt)")
    endif()
endforeach()
string(LENGTH "${first}" size)
message(STATUS "${SCRIPT}: the same ${size}-byte trace from every run")
