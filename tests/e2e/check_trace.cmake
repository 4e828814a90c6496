# Plays SCRIPT with DENTIST and holds its trace against EXPECTED, one line a
# rule ('#' comments and blank lines skipped):
#   "T KIND DETAILS"  this exact trace line, time included;
#   "KIND DETAILS"    a trace line with this text after its time;
#   "!KIND DETAILS"   no trace line anywhere has this text after its time;
#   "!T KIND DETAILS" no trace line anywhere is exactly this.
# The lines without '!' must turn up in the order given; other lines may come
# between them.
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND ${DENTIST} --headless --script ${SCRIPT}
                OUTPUT_VARIABLE trace ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} ended with ${status}: ${errors}\n${trace}")
endif()

string(REPLACE "\n" ";" lines "${trace}")
set(bodies "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9]+\\.[0-9]+ " "" body "${line}")
    list(APPEND bodies "${body}")
endforeach()
list(LENGTH lines count)

file(STRINGS ${EXPECTED} rules)
set(next 0)
foreach(rule IN LISTS rules)
    if(rule MATCHES "^#" OR rule STREQUAL "")
        continue()
    endif()
    if(rule MATCHES "^!(.*)$")
        set(banned "${CMAKE_MATCH_1}")
        if(banned MATCHES "^[0-9]+\\.[0-9]+ ")
            list(FIND lines "${banned}" at)
        else()
            list(FIND bodies "${banned}" at)
        endif()
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "trace has '${banned}', which it must not:\n${trace}")
        endif()
        continue()
    endif()
    set(withTime OFF)
    if(rule MATCHES "^[0-9]+\\.[0-9]+ ")
        set(withTime ON)
    endif()
    set(found OFF)
    while(next LESS count)
        if(withTime)
            list(GET lines ${next} candidate)
        else()
            list(GET bodies ${next} candidate)
        endif()
        math(EXPR next "${next} + 1")
        if(candidate STREQUAL rule)
            set(found ON)
            break()
        endif()
    endwhile()
    if(NOT found)
        message(FATAL_ERROR "trace lacks '${rule}' (in this order):\n${trace}")
    endif()
endforeach()
