#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaline::platform {

// The separators the platform's own calls take: Windows takes "/" as well as "\".
#ifdef _WIN32
inline constexpr std::string_view kSeparators = "\\/";
#else
inline constexpr std::string_view kSeparators = "/";
#endif

// The longest name a folder entry may have, in bytes.
inline constexpr std::size_t kLongestName = 255;

// The folder part of path with its trailing separator; the current folder
// ("./" or ".\") when path has none.
std::string ContainingFolder(const std::string& path);
// The text after the last separator.
std::string LastName(const std::string& path);

// A temporary file's name beside target that no other process or call picks:
// lead (a character that hides it from listings and walks), as much of the
// target's name as fits, then the process and a counter. It is never longer
// than kLongestName, whatever the target's name.
std::string TemporaryNameBeside(const std::string& target, char lead, unsigned long process);

// The process that made a temporary name of that form; nothing for any other name.
std::optional<unsigned long> TemporaryNameOwner(std::string_view name, char lead);

// Whether name is exactly one that TemporaryNameBeside makes for a result:
// lead, a name ending in ".htm" (or one cut short to fit kLongestName), the
// process and the counter. A file of the user's that merely looks alike is
// not one.
bool IsTemporaryName(std::string_view name, char lead);

}  // namespace tessaline::platform
