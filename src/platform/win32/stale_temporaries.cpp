/*
 * Finds "~" temporaries left in a folder by writers that ended and deletes them. A live writer
 * holds an exclusive lock on its file for as long as the file is open, so a lock that can be taken
 * marks the file as abandoned.
 */
#include "platform/win32/stale_temporaries.h"

#include <windows.h>

#include "platform/path_parts.h"
#include "platform/temporary_files.h"
#include "platform/win32/handles.h"

namespace tessaline::platform {

bool LockForLife(HANDLE file) {
    OVERLAPPED from{};
    // Locks every byte from offset zero, with low and high lengths both at their maximum, and
    // fails at once rather than waiting when another handle holds any of it.
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                        MAXDWORD, &from) != 0;
}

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
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            !IsTemporaryName(data.cFileName, '~')) {
            continue;
        }
        // Only one no writer holds any more: its lock can be taken.
        const auto path = folder + data.cFileName;
        UniqueHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE | DELETE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid() && LockForLife(file.get())) {
            // The handle closes before the delete, which releases the lock first.
            file.reset();
            ::DeleteFileA(path.c_str());
        }
    } while (find.next(data));
}

}  // namespace tessaline::platform
