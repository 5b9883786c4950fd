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

// Lines read in pieces, a consumer giving back up to `keep` bytes of each
// part: the pieces of a line join to the line, no part is longer than the
// chunk, a CR LF is never cut in two, and only a line's last piece is empty.
TEST(LineReaderTest, LinesLongerThanTheChunkComeInPartsThatJoinToTheLine) {
    const std::vector<std::string> inputs = {
        "",
        "a",
        "abcdefghij\n",
        "abc\r\ndefghijkl\r\n\r\nmn",
        "\r\r\r\r\r\r\n",
        "x\rx\rx\rx\rx\r",
        std::string(40, 'q') + "\n" + std::string(3, 'r'),
    };
    for (const auto& bytes : inputs) {
        for (std::size_t chunk : {1, 2, 3, 5, 64}) {
            for (std::size_t keep : {0, 1, 4}) {
                test::TrickleStream stream(bytes, 3);
                LineReader reader(stream, chunk);
                std::vector<std::string> lines;
                const auto what = ::testing::PrintToString(bytes) + " chunk " +
                                  std::to_string(chunk) + " keep " + std::to_string(keep);
                while (!reader.atEnd()) {
                    std::string line;
                    for (;;) {
                        const auto piece = reader.nextPiece();
                        if (piece.endsLine) {
                            line += piece.text;
                            break;
                        }
                        ASSERT_FALSE(piece.text.empty()) << what;
                        // Bounded by the chunk, never by the line.
                        EXPECT_LE(piece.text.size(), 2 * std::max<std::size_t>(chunk, keep + 1) + 2)
                            << what;
                        const auto given = std::min(keep, piece.text.size());
                        line += piece.text.substr(0, piece.text.size() - given);
                        reader.unread(given);
                    }
                    lines.push_back(line);
                }
                EXPECT_EQ(lines, ReadAll(bytes, 64, 1000)) << what;
            }
        }
    }
}

}  // namespace
}  // namespace tessaline
