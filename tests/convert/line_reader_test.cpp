#include "convert/line_reader.h"

#include "support/trickle_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessaline {
namespace {

std::vector<std::string> ReadAll(const std::string& bytes, std::size_t chunk, std::size_t step) {
    test::TrickleStream stream(bytes, step);
    LineReader reader(stream, chunk);
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        lines.emplace_back(reader.next());
    }
    return lines;
}

TEST(LineReaderTest, LinesEndAtLineFeedOrCarriageReturnLineFeed) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\rb\r", {"a\rb\r"}},
        {"a\r\r\n", {"a\r"}},
        {"\r", {"\r"}},
        {"long line here\r\nnext", {"long line here", "next"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    // Every chunk size and read size, so terminators fall across every edge.
    for (const auto& c : cases) {
        for (std::size_t chunk : {1, 2, 3, 5, 64}) {
            for (std::size_t step : {1, 2, 7, 1000}) {
                EXPECT_EQ(ReadAll(c.bytes, chunk, step), c.lines)
                    << '"' << c.bytes << "\" chunk " << chunk << " step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace tessaline
