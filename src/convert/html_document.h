#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "convert/conversion_extras.h"
#include "platform/file_system.h"

namespace tessaline {

// How much of an input "as is" is looked at to tell its charset.
inline constexpr std::size_t kCharsetSniffBytes = std::size_t{64} << 10;

// The charset a whole document declares: utf-8 for a decoded input; for an
// input "as is", utf-8 when its first bytes are valid UTF-8 (a character cut
// off where the look stopped included, unless the input ended there) or
// begin with its byte-order mark, else the system's single-byte charset.
std::string DocumentCharset(InputEncoding encoding, std::string_view firstBytes, bool wholeInput);

// A text of the system (a file name, a font face) in the declared charset;
// a character that charset cannot hold becomes a character reference.
std::string InDocumentCharset(std::string_view nativeText, bool utf8Declared);

// What comes before the fragment: the doctype, the head with the charset and
// the title (escaped here, already in the charset), and the body's start.
std::string DocumentHead(std::string_view charset, std::string_view title);
inline constexpr std::string_view kDocumentTail = "</body>\r\n</html>\r\n";

// Reads up to a number of bytes ahead, to be looked at, then hands out the
// whole stream from its start.
class PeekedStream final : public platform::ReadStream {
  public:
    PeekedStream(platform::ReadStream& raw, std::size_t bytes);
    std::string_view peeked() const { return ahead_; }
    std::size_t read(std::span<char> buffer) override;

  private:
    platform::ReadStream& raw_;
    std::string ahead_;
    std::size_t handed_ = 0;
};

}  // namespace tessaline
