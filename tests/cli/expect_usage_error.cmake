# Runs the converter with a bad option and passes only when it answers as a
# usage error: exit status 2, the problem and a pointer to --help on standard error. A program that
# does not start at all fails here, where a plain "expected to fail" passes.
#   cmake -DPROGRAM=... [-DEMULATOR=...] -P expect_usage_error.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --mode sideways
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, not 2\n${err}")
endif()
if(NOT err MATCHES "^tessaline-convert: --mode takes table or text"
   OR NOT err MATCHES "Try 'tessaline-convert --help' for more information")
    message(FATAL_ERROR "no usage error on standard error:\n${err}")
endif()
