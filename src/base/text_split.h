#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// The parts of text between occurrences of separator, empty parts included:
// n separators give n + 1 parts, so an empty text gives one empty part.
std::vector<std::string> SplitAt(std::string_view text, char separator);

}  // namespace tessaline
