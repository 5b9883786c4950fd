#pragma once

#include <windows.h>

#include <string>

namespace tessaline::driver {

// The rows the list holds now.
long Rows(HWND window);
// Choosing more files than the open-file dialog's buffer holds (long names
// in folder): the "too many files" message, and no row added.
void CheckOversizedSelection(HWND window, const std::string& folder, int files);
// The sample record as an earlier version stored it (UTF-8) still loads.
void StoreEarlierSnapshotForm();
// "Add All File(s) In Folder" on folder of files files: a click on "Clear
// List" during the walk is refused while rows still arrive. Returns the
// pointer shown during the walk (asked through pointers, see ShownPointer).
std::string CheckClearRefusedDuringWalk(HWND window, const std::string& folder, long files,
                                        const std::string& pointers);

}  // namespace tessaline::driver
