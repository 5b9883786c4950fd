#pragma once

#include <string>
#include <string_view>

namespace tessaline {

// The title message boxes carry: the product name without its last word, and
// without further words until at most 40 characters remain. A one-word name
// is its own title.
std::string ApplicationTitleFor(std::string_view productName);

}  // namespace tessaline
