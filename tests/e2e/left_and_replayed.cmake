# A level left in the middle of a step and played again to its end:
#   cmake -DDENTIST=... -DSTEPS=dir -DLEVEL=n -DCUT=k -DWAY=back|levels -DOUT=dir -P left_and_replayed.cmake
# plays level LEVEL's steps up to its CUT-th touch (of 10ths of them), leaves
# through the back key (the tool may still be in the hand) or, finger lifted,
# through the panel's Levels button, chooses the level again from the exit
# pop-up's strip, where the level stands first, and plays it through to its
# Next button and the loading screen. Nothing of the first visit may be left:
# no looping sound, no second scene on the stack, no missing name.
cmake_minimum_required(VERSION 3.20)

set(classes teeth_bonding braces_view root_canel tooth_paste_making toung_clean TonsilView ClinicCleaning)
set(seeds 1 1 3 9 1 3 1)
math(EXPR index "${LEVEL} - 1")
list(GET classes ${index} class)
list(GET seeds ${index} seed)
if(LEVEL EQUAL 4)
    set(files ${STEPS}/level4_paste.steps ${STEPS}/level4_brushing.steps)
else()
    set(files ${STEPS}/level${LEVEL}.steps)
endif()
set(opening "")
if(LEVEL EQUAL 6)
    set(opening "include ${STEPS}/level6_opening.steps\n")
endif()

# The first visit: the steps' lines up to the chosen touch.
set(lines "")
foreach(f IN LISTS files)
    # Comments go first: they may hold a ';', which a CMake list would split on.
    file(READ ${f} text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REPLACE "\n" ";" more "${text}")
    list(APPEND lines ${more})
endforeach()
set(touches 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^(tap|drag|hold-drag|down|move|moves|up) ")
        math(EXPR touches "${touches} + 1")
    endif()
endforeach()
math(EXPR stop "(${touches} * ${CUT} + 9) / 10")
set(first "")
set(seen 0)
foreach(line IN LISTS lines)
    string(APPEND first "${line}\n")
    if(line MATCHES "^(tap|drag|hold-drag|down|move|moves|up) ")
        math(EXPR seen "${seen} + 1")
        if(seen EQUAL stop)
            break()
        endif()
    endif()
endforeach()

if(WAY STREQUAL "back")
    set(leave "wait 0.1\nkey back\n")
else()
    set(leave "up 700 700\nwait 0.1\ntap 60 963\n")
endif()

set(others "")
foreach(n 1 2 3 4 5 6 7)
    if(NOT n EQUAL LEVEL)
        string(APPEND others "store LevelPlay${n}=1000\n")
    endif()
endforeach()

set(replay "")
foreach(f IN LISTS files)
    string(APPEND replay "include ${f}\n")
endforeach()

file(WRITE ${OUT}/play.script
"# Level ${LEVEL} left after ${seen} of ${touches} touches (${WAY}), then played again.
${others}seed ${seed}
set charactermanage 1
set LEVELNO ${LEVEL}
start ${class}
wait-for scene ${class} 1
${opening}${first}${leave}wait 0.6
expect scene Exit_PopUp_Ad_View
seed ${seed}
tap 200 135
wait-for scene ${class} 2
expect stack 1
expect loops 0
${opening}${replay}include ${STEPS}/next_level.steps
expect stack 1
expect loops 0
")

execute_process(COMMAND ${DENTIST} --headless --script ${OUT}/play.script
                OUTPUT_VARIABLE trace ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR trace MATCHES "missing (picture|particle|sound) ")
    message(FATAL_ERROR "${OUT}/play.script ended with ${status}: ${errors}\n${trace}")
endif()
