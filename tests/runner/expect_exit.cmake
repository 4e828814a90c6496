# Runs a play script and holds the runner's exit status to the one expected:
# cmake -DDENTIST=... -DSCRIPT=... -DCODE=N [-DMESSAGE=regex] -P expect_exit.cmake
# With -DARGS=a;b the program is run with those arguments instead of a script.
if(DEFINED ARGS)
    set(command ${DENTIST} ${ARGS})
else()
    set(command ${DENTIST} --headless --script ${SCRIPT})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT status STREQUAL CODE)
    message(FATAL_ERROR "exit status ${status}, expected ${CODE}\n${out}${err}")
endif()
if(DEFINED MESSAGE AND NOT "${out}${err}" MATCHES "${MESSAGE}")
    message(FATAL_ERROR "no message matching '${MESSAGE}' in:\n${out}${err}")
endif()
