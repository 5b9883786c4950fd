#include <windows.h>

#include <mutex>

#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

// Ctrl+C, Ctrl+Break and closing the console end the process: the file being
// written goes first. It is open with delete sharing, so it vanishes as soon
// as the process's handle closes.
BOOL WINAPI RemoveThenEnd(DWORD /*event*/) {
    RemoveRegisteredTemporaries();
    return FALSE;
}

}  // namespace

void PrepareForReplacements() {
    static std::once_flag once;
    std::call_once(once, [] { ::SetConsoleCtrlHandler(RemoveThenEnd, TRUE); });
}

}  // namespace tessaline::platform
