#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/conversion_extras.h"
#include "convert/html_document.h"
#include "convert/input_decoder.h"
#include "convert/input_preamble.h"
#include "platform/file_system.h"

namespace tessaline {

// One input made ready to be read as text, once: raw bytes, decoded where an
// encoding is named, looked ahead into where a whole document must declare
// its charset (as the bytes come, preamble and all), then with its preamble
// taken off (see PreambleStream). Looking ahead reads, and may throw.
class AssembledInput {
  public:
    AssembledInput(platform::ReadStream& raw, const ConversionExtras& extras, bool quotedRecords);
    AssembledInput(const AssembledInput&) = delete;
    AssembledInput& operator=(const AssembledInput&) = delete;

    platform::ReadStream& text() { return *text_; }
    // The charset a whole document declares; only when it is one.
    std::string documentCharset() const;
    // Once the first read has been asked for: the separator a first line named.
    std::optional<std::string> namedSeparator() const;
    // Once the first read has been asked for: undecoded text that was a
    // byte-order mark alone, which quoted records have always read as one
    // empty line.
    bool markAloneAsLine() const { return !decoded_ && preamble_ && preamble_->markAlone(); }
    // Input bytes not valid in the named encoding, each read as U+FFFD.
    std::uint64_t replacedCharacters() const { return decoded_ ? decoded_->replaced() : 0; }

  private:
    InputEncoding encoding_;
    std::optional<DecodingStream> decoded_;
    std::optional<PeekedStream> peeked_;
    std::optional<PreambleStream> preamble_;
    platform::ReadStream* text_;
};

}  // namespace tessaline
