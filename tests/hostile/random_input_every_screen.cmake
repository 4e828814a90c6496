# Gives every screen of the game's screen table (as `dentist --list-screens`
# names it when the test runs, so new scenes are covered as they land), and
# the launch from the splash, SECONDS of seeded random input. Any exit but 0,
# or a sanitizer's report, fails the test, naming the screen and its script.
# cmake -DDENTIST=... -DWORK=dir -DSECONDS=n -P random_input_every_screen.cmake
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND ${DENTIST} --list-screens OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dentist --list-screens ended with ${status}")
endif()
string(REPLACE "\n" ";" screens "${listed}")
list(FILTER screens EXCLUDE REGEX "^$")
list(LENGTH screens count)
if(count EQUAL 0)
    message(FATAL_ERROR "dentist --list-screens named no screen")
endif()

file(MAKE_DIRECTORY ${WORK})
set(failures "")
set(seed 1)
foreach(start IN LISTS screens ITEMS launch)
    if(start STREQUAL "launch")
        set(opening "launch")
    else()
        set(opening "start ${start}")
    endif()
    # A run the game ends early (a back key on the splash, Yes on the exit
    # pop-up) is followed by another with the next seed, until the screen has
    # had its time.
    set(played 0)
    set(runs 0)
    while(played LESS SECONDS AND runs LESS 40)
        set(script ${WORK}/${start}-${runs}.script)
        file(WRITE ${script} "seed ${seed}\n${opening}\nrandom-input ${SECONDS} ${seed}\nnodes\n")
        execute_process(COMMAND ${DENTIST} --headless --script ${script}
                        OUTPUT_VARIABLE trace ERROR_VARIABLE errors RESULT_VARIABLE status
                        TIMEOUT 600)
        if(NOT status EQUAL 0 OR errors MATCHES "Sanitizer|runtime error")
            string(APPEND failures "\n${start} (${script}) ended with ${status}:\n${errors}")
            break()
        endif()
        string(REGEX MATCH "([0-9]+)\\.[0-9]+ [^\n]*\n$" last "${trace}")
        math(EXPR played "${played} + 1 + 0${CMAKE_MATCH_1}")
        math(EXPR runs "${runs} + 1")
        math(EXPR seed "(${seed} * 7 + 3) % 1000003")
    endwhile()
    message(STATUS "${start}: ${played} s of random input in ${runs} runs")
endforeach()
if(failures)
    message(FATAL_ERROR "random input broke a screen:${failures}")
endif()
