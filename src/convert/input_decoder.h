#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "convert/conversion_extras.h"
#include "platform/file_system.h"

namespace tessaline {

// Decodes a byte stream from a named encoding into UTF-8 as it is read, so
// that lines are found in the decoded text (a UTF-16 line feed is two
// bytes). Bytes not valid in the encoding become U+FFFD and are counted. A
// byte-order mark at the very start comes out as the mark U+FEFF, for the
// preamble to take off: UTF-16's chooses the byte order (little endian
// without one), and a UTF-8 one counts before single-byte text too. Memory
// stays at one chunk of each, whatever the file's size.
class DecodingStream final : public platform::ReadStream {
  public:
    static constexpr std::size_t kChunk = std::size_t{64} << 10;

    DecodingStream(platform::ReadStream& raw, InputEncoding encoding, std::size_t chunk = kChunk);

    std::size_t read(std::span<char> buffer) override;
    std::uint64_t replaced() const { return replaced_; }

  private:
    // Reads and decodes more; false at the end of the input.
    bool decodeMore();
    void start();
    // Each decodes what it can of the raw bytes; a sequence cut off by the
    // chunk's end waits for the next chunk unless the input has ended.
    void decodeUtf8();
    void decodeSingleByte();
    void decodeUtf16();
    void replacement();

    platform::ReadStream& raw_;
    InputEncoding encoding_;
    std::vector<char> in_;
    std::size_t inBegin_ = 0;
    std::size_t inEnd_ = 0;
    bool inEof_ = false;
    bool started_ = false;
    bool bigEndian_ = false;
    std::string out_;
    std::size_t outBegin_ = 0;
    std::uint64_t replaced_ = 0;
};

}  // namespace tessaline
