/*
 * Drives PieceBuffer against MemoryFile, an in-memory ReplacementFile. The tests check that pieces
 * appended one or several per call reach the file in order for capacities from 1 to 4096 bytes.
 * They also check that small output is held until flush and written once, and that a failed write
 * throws std::system_error out of append or flush.
 */
#include "convert/piece_buffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tessaline {
namespace {

// Keeps what it is given; fails once it has taken `limit` bytes.
class MemoryFile final : public platform::ReplacementFile {
  public:
    void write(std::string_view bytes) override {
        // Checked before appending, so content never exceeds limit; the last test relies on this.
        if (content.size() + bytes.size() > limit) {
            throw std::system_error(ENOSPC, std::generic_category());
        }
        content.append(bytes);
        ++writes;
    }
    void commit() override {}

    std::string content;
    std::size_t limit = std::string::npos;
    int writes = 0;
};

TEST(PieceBufferTest, BytesArriveInOrderAcrossManyHandOvers) {
    for (std::size_t capacity : {1, 3, 16, 4096}) {
        MemoryFile file;
        std::string expected;
        {
            PieceBuffer buffer(file, capacity);
            for (int i = 0; i < 2000; ++i) {
                // Every seventh piece gets 40 extra bytes, more than the smaller capacities hold.
                const auto piece = std::to_string(i) + (i % 7 == 0 ? std::string(40, 'L') : "");
                buffer.append(piece);
                buffer.append("<", piece, ">");
                expected += piece + "<" + piece + ">";
            }
            buffer.flush();
        }
        EXPECT_EQ(file.content, expected) << "capacity " << capacity;
    }
}

TEST(PieceBufferTest, SmallOutputIsOneWriteAtTheEnd) {
    MemoryFile file;
    PieceBuffer buffer(file);
    buffer.append("a", "b", "c");
    EXPECT_EQ(file.writes, 0);
    buffer.flush();
    EXPECT_EQ(file.content, "abc");
    EXPECT_EQ(file.writes, 1);
}

TEST(PieceBufferTest, BackgroundWriteFailureSurfacesInTheWritingThread) {
    MemoryFile file;
    file.limit = 100;
    PieceBuffer buffer(file, 64);
    EXPECT_THROW(
        {
            for (int i = 0; i < 1000; ++i) {
                buffer.append("0123456789");
            }
            buffer.flush();
        },
        std::system_error);
    EXPECT_LE(file.content.size(), 100u);
}

}  // namespace
}  // namespace tessaline
