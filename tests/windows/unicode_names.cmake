# Names under Wine. Outside the code page: the converter reads its arguments
# in UTF-16 and refuses one the code page cannot hold, and its folder walk
# reports such a file; neither is ever fitted into another file's name (a
# Greek Omega into an O, which here names another file).
#   cmake -DPROGRAM=... -DWORK=... -DEMULATOR=... -P unicode_names.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tree ${WORK}/out)
file(WRITE "${WORK}/tree/Ωmega.txt" "greek\n")
file(WRITE "${WORK}/tree/Omega.txt" "latin\n")
file(WRITE "${WORK}/tree/café.txt" "cp1252\n")
string(REPLACE "/" "\\" tree "Z:${WORK}/tree")
string(REPLACE "/" "\\" out "Z:${WORK}/out")

function(run expected_status)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} -o ${out} ${ARGN}
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "exit status ${status}, not ${expected_status}:\n${err}")
    endif()
    set(err "${err}" PARENT_SCOPE)
endfunction()

run(1 "${tree}\\Ωmega.txt" "${tree}\\café.txt")
if(NOT err MATCHES "Ωmega.txt: the system's code page cannot hold this name")
    message(FATAL_ERROR "the name was not refused:\n${err}")
endif()
if(EXISTS ${WORK}/out/Omega.htm OR NOT EXISTS "${WORK}/out/café.htm")
    message(FATAL_ERROR "a name was fitted into another, or café.txt was not converted")
endif()

file(REMOVE_RECURSE ${WORK}/out)
file(MAKE_DIRECTORY ${WORK}/out)
run(1 ${tree})
if(NOT err MATCHES "mega.txt: Its name holds characters the system's code page cannot hold")
    message(FATAL_ERROR "the walk did not report the name:\n${err}")
endif()
# Two names the code page cannot hold are told apart: each such character is
# shown by its code point. A POSIX name holding "?" (Wine shows it as it is)
# cannot be opened, and is reported too.
file(WRITE "${WORK}/tree/Ψmega.txt" "psi\n")
file(WRITE "${WORK}/tree/what?.txt" "asked\n")
run(1 ${tree})
foreach(shown "tree\\\\\\\\u{03A9}mega.txt: Its name holds characters the system's code page"
              "tree\\\\\\\\u{03A8}mega.txt: Its name holds characters the system's code page"
              "tree\\\\what\\?\\.txt: Its name holds characters that cannot be used, not converted")
    if(NOT err MATCHES "${shown}")
        message(FATAL_ERROR "the walk did not report ${shown}:\n${err}")
    endif()
endforeach()
file(REMOVE "${WORK}/tree/Ψmega.txt" "${WORK}/tree/what?.txt")
file(READ ${WORK}/out/Omega.htm omega)
if(NOT omega MATCHES "latin" OR omega MATCHES "greek")
    message(FATAL_ERROR "Omega.htm is not Omega.txt's:\n${omega}")
endif()

# A temporary file left by an ended run (under Wine every run has the same
# process number) is cleared by the next run into its folder: no writer
# holds its lock any more. A look-alike that is no result's stays.
file(WRITE "${WORK}/out/~Omega.htm.tessaline-1-0.tmp" "left behind")
file(WRITE "${WORK}/out/~draft.tessaline-1-0.tmp" "the user's")
run(1 ${tree})
if(EXISTS "${WORK}/out/~Omega.htm.tessaline-1-0.tmp")
    message(FATAL_ERROR "an abandoned temporary file was not cleared")
endif()
if(NOT EXISTS "${WORK}/out/~draft.tessaline-1-0.tmp")
    message(FATAL_ERROR "a file that only looks like a temporary one was removed")
endif()
