#pragma once

#include <string>
#include <string_view>

namespace tessaline::platform {

// The separators the platform's own calls take: Windows takes "/" as well as "\".
#ifdef _WIN32
inline constexpr std::string_view kSeparators = "\\/";
#else
inline constexpr std::string_view kSeparators = "/";
#endif

// The folder part of path with its trailing separator; the current folder
// ("./" or ".\") when path has none.
std::string ContainingFolder(const std::string& path);
// The text after the last separator.
std::string LastName(const std::string& path);

// A temporary file's name beside target that no other process or call picks:
// lead (a character that hides it from listings and walks) and the target's
// name, then the process and a counter.
std::string TemporaryNameBeside(const std::string& target, char lead, unsigned long process);

}  // namespace tessaline::platform
