# The converter reading standard input and writing its result to standard
# output gives the same bytes as converting the same input as a file, and
# makes no file.
#   cmake -DPROGRAM=... -DINPUT=... -DWORK=... [-DEMULATOR=...] -P standard_streams.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
get_filename_component(stem "${INPUT}" NAME_WLE)
set(options --csv --header --escape)

execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${options} -
                INPUT_FILE ${INPUT} OUTPUT_FILE ${WORK}/piped.htm ERROR_VARIABLE err
                RESULT_VARIABLE status WORKING_DIRECTORY ${WORK}/out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "- gave exit status ${status}: ${err}")
endif()
file(GLOB made ${WORK}/out/*)
if(made)
    message(FATAL_ERROR "standard input made files: ${made}")
endif()

set(native_out ${WORK}/out)
set(native_in ${INPUT})
if(EMULATOR)
    string(REPLACE "/" "\\" native_out "Z:${native_out}")
    string(REPLACE "/" "\\" native_in "Z:${native_in}")
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${options} -o ${native_out} ${native_in}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the file gave exit status ${status}: ${err}")
endif()
file(READ ${WORK}/piped.htm piped HEX)
file(READ ${WORK}/out/${stem}.htm converted HEX)
if(NOT piped STREQUAL converted)
    message(FATAL_ERROR "standard output differs from the file's result")
endif()
string(LENGTH "${piped}" length)
if(length LESS 100)
    message(FATAL_ERROR "too little came out: ${piped}")
endif()
