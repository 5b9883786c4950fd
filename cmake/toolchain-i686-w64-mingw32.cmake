# 32-bit Windows with MinGW-w64: the -posix compilers (for std::thread) and a
# static runtime, so the programs need no DLLs beside them. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime's threads and clocks call Vista's API (GetTickCount64), so the
# header says 6.0, the oldest Windows the programs run on.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--major-os-version,6,--minor-os-version,0 -Wl,--major-subsystem-version,6,--minor-subsystem-version,0")
# Release programs carry no debugging sections.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
# Every program a test starts goes through the one Wine set-up of the project.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
