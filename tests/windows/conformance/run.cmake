# Converts every input of the table with the converter and compares each
# result with the bytes kept beside it, and one generated input whose CR LF
# falls across the reader's 1 MiB buffer with the digest of its result. Under
# Wine the paths are given as Windows writes them (Z: is the Linux root).
#   cmake -DPROGRAM=... -DWORK=... [-DEMULATOR=wine] -P run.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)

function(to_native path out)
    if(EMULATOR)
        string(REPLACE "/" "\\" path "Z:${path}")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(convert input)
    to_native("${input}" native_input)
    to_native("${WORK}/out" native_out)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} --output-dir ${native_out} ${native_input}
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${input}: exit status ${status}\n${err}")
    endif()
endfunction()

file(GLOB inputs ${here}/inputs/*)
foreach(input ${inputs})
    convert("${input}")
    get_filename_component(stem "${input}" NAME_WLE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/out/${stem}.htm"
                            "${here}/expected/${stem}.htm" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${stem}.htm differs from the bytes kept in expected/")
    endif()
endforeach()

# 1 MiB less one byte of "a", so that CR ends one read and LF starts the next.
string(REPEAT "a" 1048575 first)
file(WRITE ${WORK}/boundary.txt "${first}\r\nb,c\r\n")
convert(${WORK}/boundary.txt)
file(SHA256 ${WORK}/out/boundary.htm digest)
if(NOT digest STREQUAL "47fc705953c86dd437b088e29a84fff87f751865fdc4331ac65ce854c2aa47df")
    message(FATAL_ERROR "boundary.htm has digest ${digest}")
endif()
list(LENGTH inputs count)
message(STATUS "${count} inputs and the buffer boundary convert byte for byte")
