# Every C++ source of the project is formatted with the repo's .clang-format.
# cmake -DCLANG_FORMAT=... -DROOT=... -P format_check.cmake
set(sources)
foreach(dir engine game hosts tests bench fuzz)
    file(GLOB_RECURSE found ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sources not formatted (clang-format -i fixes them):\n${errors}")
endif()
