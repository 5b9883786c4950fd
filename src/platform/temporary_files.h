#pragma once

#include <string>

namespace tessaline::platform {

// Named temporary files the process is writing now. A signal or console event
// that ends the process removes them first, and so does a window closed while
// it converts.
void RegisterTemporary(const std::string& path);
void UnregisterTemporary(const std::string& path);
// Removes every registered file; safe to call from a signal handler.
void RemoveRegisteredTemporaries() noexcept;

// True the first time a folder is named in this process: stale temporary
// files are looked for once per folder, not once per file.
bool FirstLookInFolder(const std::string& folder);

// Sets the process up for writing replacements, once: the removal above on
// the ending signals, and (on POSIX) a file-size limit that fails a write
// rather than killing the process.
void PrepareForReplacements();

}  // namespace tessaline::platform
