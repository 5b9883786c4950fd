# The release build is hardened as Debian builds its packages: the flags of
# DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags (fortified functions,
# stack protector, read-only relocations bound at load), without its own
# choice of optimisation and debugging information. The sanitizer, fuzz and
# Windows builds stay as they are.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR CMAKE_CROSSCOMPILING OR TESSALINE_SANITIZE
   OR TESSALINE_FUZZ)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags is missing: the release build is not hardened")
    return()
endif()

function(tessaline_buildflags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

tessaline_buildflags(CPPFLAGS preprocessor)
tessaline_buildflags(CXXFLAGS compiler)
tessaline_buildflags(LDFLAGS linker)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
