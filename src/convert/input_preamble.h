#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace tessaline {

// What stands before the first record, taken off in one place: the
// byte-order mark U+FEFF, where text is decoded or read as quoted records
// (elsewhere bytes pass as they are), and, for quoted records, a first line
// "sep=X" (Excel's way of naming the separator), which is no row; it ends as
// quoted records' lines do, at LF, CR LF or a lone CR. The text
// is looked at on the first read, so that a failure to read is the reader's.
class PreambleStream final : public platform::ReadStream {
  public:
    PreambleStream(platform::ReadStream& text, bool dropMark, bool separatorLine)
        : text_(text), dropMark_(dropMark), separatorLine_(separatorLine) {}

    std::size_t read(std::span<char> buffer) override;
    std::optional<std::uint64_t> sizeHint() const override { return text_.sizeHint(); }

    // Once the first read has been asked for: the separator a first line
    // named, if it did.
    const std::optional<std::string>& separator() const { return separator_; }
    // Once the first read has been asked for: the text was a mark and nothing else.
    bool markAlone() const { return markAlone_; }

  private:
    void take();
    // Reads until what is ahead holds at least bytes, or the text ends.
    void fillTo(std::size_t bytes);
    // Reads until what is ahead holds a CR or LF, and the byte after it; the
    // place of the first, if any.
    std::optional<std::size_t> fillToLineEnd();

    platform::ReadStream& text_;
    bool dropMark_;
    bool separatorLine_;
    bool taken_ = false;
    bool ended_ = false;
    bool markAlone_ = false;
    std::string ahead_;
    std::size_t handed_ = 0;
    std::optional<std::string> separator_;
};

}  // namespace tessaline
