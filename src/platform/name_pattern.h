#pragma once

#include <string_view>

namespace tessaline::platform {

// Whether a file name matches a listing pattern: "*" stands for any run of
// characters, "?" for exactly one, letters match in either case, and "*.*"
// matches every name, dotted or not, as Windows listings do.
bool MatchesNamePattern(std::string_view name, std::string_view pattern);

}  // namespace tessaline::platform
