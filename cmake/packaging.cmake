# How Tessaline reaches people. On Linux two Debian packages, so that the
# converter installs on a server without Qt: tessaline-convert (the converter
# and its manual page) and tessaline (the desktop program with everything it
# ships). On Windows a ZIP of the program folder.
#   cpack -G DEB    in the build folder

set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR Marrowind)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converts batches of plain-text files into HTML")
set(CPACK_PACKAGE_CONTACT "support@tessaline.example")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    # For Windows users: an installer (cpack -G NSIS, made by our own template
    # in cmake/nsis), and a ZIP of the folder with both programs, the samples,
    # the licence and a short read-me for those who want no installer.
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT convert)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/win32/README.txt DESTINATION .
            COMPONENT convert)
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_MONOLITHIC_INSTALL ON)
    set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Tessaline)
    set(CPACK_NSIS_PACKAGE_NAME Tessaline)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/win32/tessaline.ico)
    include(CPack)
    return()
endif()

include(GNUInstallDirs)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Manual pages, compressed as Debian ships them, made at build time.
set(man_pages tessaline-convert)
if(TESSALINE_DESKTOP)
    list(APPEND man_pages tessaline)
endif()
set(man_outputs)
foreach(page IN LISTS man_pages)
    set(source ${PROJECT_SOURCE_DIR}/resources/man/${page}.1)
    set(output ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND gzip -9n -c ${source} > ${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND man_outputs ${output})
endforeach()
set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/resources/debian/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${man_outputs} ${changelog})

set(package_tessaline-convert convert)
set(package_tessaline desktop)
foreach(page IN LISTS man_pages)
    set(component ${package_${page}})
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright
                  ${changelog}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${page} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
# Each package's description below starts with its own summary line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY IGNORE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
if(TESSALINE_DESKTOP)
    set(CPACK_COMPONENTS_ALL convert desktop)
else()
    set(CPACK_COMPONENTS_ALL convert)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessaline developers <support@tessaline.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tessaline.example/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_CONVERT_PACKAGE_NAME tessaline-convert)
set(CPACK_DEBIAN_CONVERT_DESCRIPTION
    "convert batches of text files into HTML from the command line
tessaline-convert turns plain-text files into HTML fragments: a table with
one row per line and one cell per field split at a separator of any length,
or one paragraph, in a chosen font face, size and colour. Whole folder trees
are converted by extension. Files are streamed byte for byte, every result
appears whole or not at all, and no result of a run replaces one of its
inputs.")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME tessaline)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION text)
# The samples question's Yes opens their folder through xdg-open.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
    "convert batches of text files into HTML tables or paragraphs
Tessaline is a desktop program that converts a list of plain-text files into
HTML in one go: a table with one row per line and one cell per field split
at a separator of your choice, or one paragraph, in the font face, size and
colour you pick. Files are added by a file dialog, a whole folder tree,
drag and drop or the bundled samples, and every choice is remembered
between runs.")

include(CPack)
