# Links met in a walk under Wine: a linked folder whose target lies outside
# the walked folder is neither entered nor converted, and noted; one inside
# is entered once. (Wine shows a POSIX link to a file without the reparse
# point attribute that Windows gives it, so links to files are left to the
# POSIX tests.)
#   cmake -DPROGRAM=... -DWORK=... -DEMULATOR=... -P walk_links.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/top/real ${WORK}/side ${WORK}/out)
file(WRITE ${WORK}/side/s.txt "side\n")
file(WRITE ${WORK}/top/real/r.txt "real\n")
file(CREATE_LINK ../side ${WORK}/top/sidelink SYMBOLIC)
file(CREATE_LINK real ${WORK}/top/inlink SYMBOLIC)
string(REPLACE "/" "\\" top "Z:${WORK}/top")
string(REPLACE "/" "\\" out "Z:${WORK}/out")

execute_process(COMMAND ${EMULATOR} ${PROGRAM} --ext txt -o ${out} ${top}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, not 0:\n${err}")
endif()
if(NOT err MATCHES "top\\\\sidelink\\\\: link leads outside Z:.*top, skipped")
    message(FATAL_ERROR "the link leading outside was not noted:\n${err}")
endif()
file(GLOB results RELATIVE ${WORK}/out ${WORK}/out/*)
if(NOT results STREQUAL "r.htm")
    message(FATAL_ERROR "results: ${results}, not r.htm alone")
endif()
