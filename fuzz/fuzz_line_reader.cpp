// The line reader against a plain model, for any bytes and any chunking.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/line_reader.h"
#include "support/trickle_stream.h"

namespace {

// Lines end at LF; a CR right before the LF goes with it; a last line
// without LF counts when it is not empty.
std::vector<std::string> ModelLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        auto line = bytes.substr(start, lf - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = lf + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] % 64;
    const std::size_t step = 1 + data[1] % 97;
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    tessaline::test::TrickleStream stream(bytes, step);
    tessaline::LineReader reader(stream, chunk);
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        lines.emplace_back(reader.next());
    }
    if (lines != ModelLines(bytes)) {
        std::abort();
    }
    return 0;
}
