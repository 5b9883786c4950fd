/*
 * Strips what comes before the first record, working lazily on the first read. take drops a
 * leading UTF-8 mark and notes whether it stood alone. It then, if asked, takes a "sep=" line,
 * keeping the separator and removing the line. Bytes read ahead but not taken are handed out
 * first, and only then are reads passed through to the text. Once the text has returned 0, ended_
 * keeps it from being read again.
 */
#include "convert/input_preamble.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tessaline {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparatorLine = "sep=";
// fillTo reads in pieces of this size into a buffer on the stack.
constexpr std::size_t kReadAtOnce = 4096;

}  // namespace

std::size_t PreambleStream::read(std::span<char> buffer) {
    if (!taken_) {
        take();
    }
    if (handed_ < ahead_.size()) {
        const auto n = std::min(buffer.size(), ahead_.size() - handed_);
        std::memcpy(buffer.data(), ahead_.data() + handed_, n);
        handed_ += n;
        return n;
    }
    return ended_ ? 0 : text_.read(buffer);
}

void PreambleStream::take() {
    taken_ = true;
    if (dropMark_) {
        fillTo(kMark.size());
        if (std::string_view(ahead_).starts_with(kMark)) {
            ahead_.erase(0, kMark.size());
            // Reading one more byte shows whether anything followed the mark.
            fillTo(1);
            markAlone_ = ahead_.empty();
        }
    }
    if (!separatorLine_) {
        return;
    }
    fillTo(kSeparatorLine.size());
    // Bytes read while looking are kept ahead and handed out as text.
    if (!std::string_view(ahead_).starts_with(kSeparatorLine)) {
        return;
    }
    // The line as quoted records end it: at LF, CR LF or a lone CR; at the
    // end of the text, whatever is left.
    const auto lineEnd = fillToLineEnd();
    // With no line end, the rest of the text is the separator.
    const auto end = lineEnd.value_or(ahead_.size());
    // For example, "sep=;\r\nA" gives end 5, separator ";" and after 7, leaving "A" ahead.
    separator_ = ahead_.substr(kSeparatorLine.size(), end - kSeparatorLine.size());
    auto after = end;
    if (lineEnd) {
        after += ahead_[end] == '\r' && end + 1 < ahead_.size() && ahead_[end + 1] == '\n' ? 2 : 1;
    }
    ahead_.erase(0, after);
}

void PreambleStream::fillTo(std::size_t bytes) {
    while (ahead_.size() < bytes && !ended_) {
        char chunk[kReadAtOnce];
        const auto n = text_.read(chunk);
        ahead_.append(chunk, n);
        ended_ = n == 0;
    }
}

std::optional<std::size_t> PreambleStream::fillToLineEnd() {
    std::size_t scanned = 0;
    for (;;) {
        if (const auto at = ahead_.find_first_of("\r\n", scanned); at != std::string::npos) {
            // Whether a CR stands alone shows only with the byte after it.
            fillTo(at + 2);
            return at;
        }
        if (ended_) {
            return std::nullopt;
        }
        // Only bytes read after this point are scanned again.
        scanned = ahead_.size();
        fillTo(ahead_.size() + 1);
    }
}

}  // namespace tessaline
