/*
 * Splits text at each separator into owned strings; when find returns npos, substr takes the rest,
 * so "a,,b" yields "a", "", "b".
 */
#include "base/text_split.h"

namespace tessaline {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

}  // namespace tessaline
