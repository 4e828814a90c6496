# Holds the trace check to the failure it names: SCRIPT must run through, and
# check_trace.cmake must reject its trace against EXPECTED with MESSAGE (a
# regex). Any other failure - a crash, a missing file - fails this test.
# cmake -DDENTIST=... -DSCRIPT=... -DEXPECTED=... -DCHECK=check_trace.cmake -DMESSAGE=... -P
execute_process(COMMAND ${CMAKE_COMMAND} "-DDENTIST=${DENTIST}" -DSCRIPT=${SCRIPT}
                        -DEXPECTED=${EXPECTED} -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "the trace check accepted ${EXPECTED}")
endif()
if(NOT "${out}${err}" MATCHES "${MESSAGE}")
    message(FATAL_ERROR "the trace check failed, but not with '${MESSAGE}':\n${out}${err}")
endif()
