#include <windows.h>

#include <mutex>

#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

// Ctrl+C, Ctrl+Break and closing the console end the process: the file being
// written goes first. It is open with delete sharing, so it vanishes as soon
// as the process's handle closes. A Ctrl+C or Ctrl+Break ends with the status
// Windows gives it, which scripts test for (Wine's own default ends with 0).
BOOL WINAPI RemoveThenEnd(DWORD event) {
    RemoveRegisteredTemporaries();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    }
    return FALSE;
}

}  // namespace

void PrepareForReplacements() {
    static std::once_flag once;
    std::call_once(once, [] { ::SetConsoleCtrlHandler(RemoveThenEnd, TRUE); });
}

}  // namespace tessaline::platform
