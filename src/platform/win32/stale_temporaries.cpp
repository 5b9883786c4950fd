#include "platform/win32/stale_temporaries.h"

#include <windows.h>

#include "platform/path_parts.h"
#include "platform/temporary_files.h"
#include "platform/win32/handles.h"

namespace tessaline::platform {

namespace {

bool ProcessIsGone(unsigned long process) {
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, process);
    if (handle == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const bool ended = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return ended;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder) {
    if (!FirstLookInFolder(folder)) {
        return;
    }
    WIN32_FIND_DATAA data{};
    FindHandle find(folder + "~*.tmp", data);
    if (!find.found()) {
        return;
    }
    do {
        const auto owner = TemporaryNameOwner(data.cFileName, '~');
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && owner &&
            *owner != ::GetCurrentProcessId() && ProcessIsGone(*owner)) {
            ::DeleteFileA((folder + data.cFileName).c_str());
        }
    } while (find.next(data));
}

}  // namespace tessaline::platform
