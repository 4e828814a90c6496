# Runs a play script and holds the runner's exit status to the one expected:
# cmake -DDENTIST=... -DSCRIPT=... -DCODE=N [-DMESSAGE=regex] -P expect_exit.cmake
execute_process(COMMAND ${DENTIST} --headless --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL CODE)
    message(FATAL_ERROR "exit status ${status}, expected ${CODE}\n${out}${err}")
endif()
if(DEFINED MESSAGE AND NOT "${out}${err}" MATCHES "${MESSAGE}")
    message(FATAL_ERROR "no message matching '${MESSAGE}' in:\n${out}${err}")
endif()
