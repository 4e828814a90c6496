# Plays SCRIPT with the native dentist of REFERENCE_BUILD and with DENTIST (a
# foreign build's, behind its emulator), and holds the two traces and exit
# statuses to be the same. When they differ, both traces are left in OUT and
# the first line that differs is named.
#   cmake -DDENTIST=... -DREFERENCE_BUILD=dir -DSCRIPT=... -DTARGET=name -DOUT=dir -P same_trace.cmake
cmake_minimum_required(VERSION 3.20)

set(program_file ${REFERENCE_BUILD}/dentist.program)
if(NOT EXISTS ${program_file})
    message(FATAL_ERROR "no native build in ${REFERENCE_BUILD} to compare with: "
                        "build the default preset first (cmake --build --preset default)")
endif()
file(READ ${program_file} native)
if(NOT EXISTS ${native})
    message(FATAL_ERROR "${native} (named by ${program_file}) is not built")
endif()

get_filename_component(script_name ${SCRIPT} NAME_WE)
set(native_trace ${OUT}/${script_name}.native.trace)
set(foreign_trace ${OUT}/${script_name}.${TARGET}.trace)
execute_process(COMMAND ${native} --headless --script ${SCRIPT}
                OUTPUT_FILE ${native_trace} ERROR_VARIABLE native_errors RESULT_VARIABLE native_status)
execute_process(COMMAND ${DENTIST} --headless --script ${SCRIPT}
                OUTPUT_FILE ${foreign_trace} ERROR_VARIABLE foreign_errors RESULT_VARIABLE foreign_status)
if(NOT native_status STREQUAL foreign_status)
    message("${SCRIPT} ended with ${native_status} natively but ${foreign_status} on ${TARGET}:\n"
            "${foreign_errors}")
    message(FATAL_ERROR "${script_name}: the exit statuses differ")
endif()

file(READ ${native_trace} a)
file(READ ${foreign_trace} b)
if(a STREQUAL b)
    string(LENGTH "${a}" size)
    message(STATUS "${script_name}: the same ${size}-byte trace on ${TARGET} as natively")
    return()
endif()

# The first differing byte by halving: the longest prefix the two share.
string(LENGTH "${a}" a_size)
string(LENGTH "${b}" b_size)
set(same 0)
set(upper ${a_size})
if(b_size LESS upper)
    set(upper ${b_size})
endif()
while(same LESS upper)
    math(EXPR mid "(${same} + ${upper} + 1) / 2")
    string(SUBSTRING "${a}" 0 ${mid} a_prefix)
    string(SUBSTRING "${b}" 0 ${mid} b_prefix)
    if(a_prefix STREQUAL b_prefix)
        set(same ${mid})
    else()
        math(EXPR upper "${mid} - 1")
    endif()
endwhile()

string(SUBSTRING "${a}" 0 ${same} shared)
string(REGEX MATCHALL "\n" breaks "${shared}")
list(LENGTH breaks line_number)
math(EXPR line_number "${line_number} + 1")
string(FIND "${shared}" "\n" line_start REVERSE)
math(EXPR line_start "${line_start} + 1")

function(line_at text start out)
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "\n" end)
    if(end GREATER_EQUAL 0)
        string(SUBSTRING "${rest}" 0 ${end} rest)
    endif()
    if(rest STREQUAL "")
        set(rest "(the trace ends here)")
    endif()
    set(${out} "${rest}" PARENT_SCOPE)
endfunction()
line_at("${a}" ${line_start} native_line)
line_at("${b}" ${line_start} foreign_line)
# Plain messages keep their lines as they are, for a reader and for the
# comparison's own tests.
message("${script_name}: the trace on ${TARGET} differs from the native one first at "
        "line ${line_number}:\n  native: ${native_line}\n  ${TARGET}: ${foreign_line}\n"
        "both traces are in ${OUT}")
message(FATAL_ERROR "${script_name}: the traces differ")
