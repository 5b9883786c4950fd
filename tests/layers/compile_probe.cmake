# Builds one layer probe and checks the outcome it should have:
#   cmake -DBUILD=DIR -DTARGET=NAME -DHEADER=PATH -DEXPECT=fail|build -P compile_probe.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "build")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET}: including ${HEADER} should build:\n${output}")
    endif()
    return()
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET}: including ${HEADER} built, but runs against the layers")
endif()
string(REPLACE "." "\\." header_pattern "${HEADER}")
if(NOT output MATCHES "${header_pattern}: No such file or directory")
    message(FATAL_ERROR "${TARGET}: failed for another reason than the missing ${HEADER}:\n"
                        "${output}")
endif()
message(STATUS "${TARGET}: ${HEADER} is out of reach, as it should be")
