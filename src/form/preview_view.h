#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// What the "Preview…" dialog shows: a file's first records as the run will
// split them, in a read-only grid. Texts are UTF-8, the cells' too unless
// cellsUtf8 is false (an input read as is: the system's own bytes).
struct PreviewView {
    std::string title;
    // The encoding and separator in effect, and whether each was detected.
    std::string heading;
    std::vector<std::vector<std::string>> rows;
    std::size_t columns = 0;
    bool headerRow = false;  // the first row is marked as the header, so:
    static constexpr std::string_view kHeaderMark = "Header";
    // What the limits left out; empty when the whole file is shown.
    std::string note;
    bool cellsUtf8 = true;
};

}  // namespace tessaline
