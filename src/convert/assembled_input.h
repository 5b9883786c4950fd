#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/conversion_extras.h"
#include "convert/conversion_options.h"
#include "convert/html_document.h"
#include "convert/input_decoder.h"
#include "convert/input_preamble.h"
#include "platform/file_system.h"

namespace tessaline {

// One input made ready to be read as text, once: raw bytes, looked at for
// their encoding where it is "auto", decoded where an encoding is named or
// found, looked ahead into where a whole document must declare its charset
// (as the bytes come, preamble and all), then with its preamble taken off
// (see PreambleStream), then looked at for a table's separator where it is
// to be detected. Looking ahead reads, and may throw.
class AssembledInput {
  public:
    AssembledInput(platform::ReadStream& raw, const ConversionExtras& extras, RenderMode mode);
    AssembledInput(const AssembledInput&) = delete;
    AssembledInput& operator=(const AssembledInput&) = delete;

    platform::ReadStream& text() { return *text_; }
    // The encoding the input is read in: the one named, or the one found.
    InputEncoding encoding() const { return encoding_; }
    bool encodingDetected() const { return sniffed_.has_value(); }
    // The charset a whole document declares; only when it is one.
    std::string documentCharset() const;
    // The separator the records are split at: a first line's "sep=X" (known
    // once the first read has been asked for), else a detected one, else
    // the one given.
    std::string separator(const std::string& given) const;
    bool separatorDetected() const { return !namedSeparator() && detectedSeparator_.has_value(); }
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
    std::optional<PeekedStream> sniffed_;
    std::optional<DecodingStream> decoded_;
    std::optional<PeekedStream> peeked_;
    std::optional<PreambleStream> preamble_;
    std::optional<PeekedStream> sampled_;
    std::optional<std::string> detectedSeparator_;
    platform::ReadStream* text_;
};

}  // namespace tessaline
