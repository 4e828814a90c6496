# Runs same_trace.cmake against a stand-in foreign dentist (spoilt_trace.sh
# MODE) and holds its verdict: exit status zero or not as PASS says, and a
# message matching MESSAGE.
#   cmake -DMODE=... -DPASS=ON|OFF -DMESSAGE=regex -DREFERENCE_BUILD=dir -DSCRIPT=... -DOUT=dir -P
cmake_minimum_required(VERSION 3.20)

file(READ ${REFERENCE_BUILD}/dentist.program native)
set(spoilt sh ${CMAKE_CURRENT_LIST_DIR}/spoilt_trace.sh ${MODE} ${native})
execute_process(COMMAND ${CMAKE_COMMAND} "-DDENTIST=${spoilt}" -DREFERENCE_BUILD=${REFERENCE_BUILD}
                        -DSCRIPT=${SCRIPT} -DTARGET=spoilt -DOUT=${OUT}
                        -P ${CMAKE_CURRENT_LIST_DIR}/same_trace.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(PASS AND NOT status EQUAL 0)
    message(FATAL_ERROR "the comparison failed where the traces agree:\n${out}${err}")
elseif(NOT PASS AND status EQUAL 0)
    message(FATAL_ERROR "the comparison passed a ${MODE} trace:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${MESSAGE}")
    message(FATAL_ERROR "no message matching '${MESSAGE}' in:\n${out}${err}")
endif()
