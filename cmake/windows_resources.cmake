# The Windows programs' resources: a version for Explorer's Details tab, from
# the project's version, which the window's manifest also takes.
#   tessaline_version_resource(TARGET DESCRIPTION) adds TARGET.exe's version.
function(tessaline_version_resource target description)
    set(TESSALINE_PROGRAM ${target})
    set(TESSALINE_FILE_DESCRIPTION ${description})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/win32/version.rc.in ${output} @ONLY)
    set(${target}_version_rc ${output} PARENT_SCOPE)
endfunction()
