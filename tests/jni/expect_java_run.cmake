# Runs the Java program that loads the game's library and demands all of it:
# exit status 0, the success line, and no sanitizer report, so a crash or a
# report at unload after the line still fails.
# cmake -DCOMMAND=java;args... -DSUCCESS=regex -P expect_java_run.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 300)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "java ended with ${status}:\n${out}${err}")
endif()
if(NOT out MATCHES "${SUCCESS}")
    message(FATAL_ERROR "no '${SUCCESS}' in:\n${out}${err}")
endif()
if("${out}${err}" MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "a sanitizer reported:\n${out}${err}")
endif()
message(STATUS "${out}")
