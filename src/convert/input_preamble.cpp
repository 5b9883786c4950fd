#include "convert/input_preamble.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tessaline {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparatorLine = "sep=";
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
            fillTo(1);
            markAlone_ = ahead_.empty();
        }
    }
    if (!separatorLine_) {
        return;
    }
    fillTo(kSeparatorLine.size());
    if (!std::string_view(ahead_).starts_with(kSeparatorLine)) {
        return;
    }
    // The line as the line reader has it: up to a line feed, less the CR of
    // a CR LF; at the end of the text, whatever is left.
    const auto lineFeed = fillToLineEnd();
    auto line = std::string_view(ahead_).substr(0, lineFeed.value_or(ahead_.size()));
    if (lineFeed && line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    separator_ = std::string(line.substr(kSeparatorLine.size()));
    ahead_.erase(0, lineFeed ? *lineFeed + 1 : ahead_.size());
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
        if (const auto at = ahead_.find('\n', scanned); at != std::string::npos) {
            return at;
        }
        if (ended_) {
            return std::nullopt;
        }
        scanned = ahead_.size();
        fillTo(ahead_.size() + 1);
    }
}

}  // namespace tessaline
