/*
 * Builds the chain of stream wrappers that turns one input's raw bytes into the text a conversion
 * reads, and reports what the chain found. Each stage wraps the stream text_ points at and then
 * becomes text_, so the order of the steps in the constructor is the order in which data passes
 * through them.
 */
#include "convert/assembled_input.h"

#include "convert/encoding_detection.h"
#include "convert/separator_detection.h"

namespace tessaline {

AssembledInput::AssembledInput(platform::ReadStream& raw, const ConversionExtras& extras,
                               RenderMode mode)
    : encoding_(extras.encoding), text_(&raw) {
    if (encoding_ == InputEncoding::Auto) {
        // A peek shorter than kEncodingSniffBytes means the whole input was seen, and
        // DetectedEncoding is told so.
        text_ = &sniffed_.emplace(*text_, kEncodingSniffBytes);
        const auto first = sniffed_->peeked();
        encoding_ = DetectedEncoding(first, first.size() < kEncodingSniffBytes);
    }
    if (encoding_ != InputEncoding::AsIs) {
        text_ = &decoded_.emplace(*text_, encoding_);
    }
    if (extras.wholeDocument) {
        text_ = &peeked_.emplace(*text_, kCharsetSniffBytes);
    }
    const bool table = mode == RenderMode::Table;
    const bool quotedRecords = table && extras.quotedFields;
    // The preamble stage exists only when decoding or quoted records call for it, so the mark flag
    // it gets is always true.
    const bool dropMark = decoded_ || quotedRecords;
    if (dropMark) {
        text_ = &preamble_.emplace(*text_, dropMark, quotedRecords);
    }
    if (table && extras.detectSeparator) {
        text_ = &sampled_.emplace(*text_, kSeparatorSniffBytes);
        const auto sample = sampled_->peeked();
        detectedSeparator_ =
            DetectedSeparator(sample, quotedRecords, sample.size() < kSeparatorSniffBytes);
    }
}

std::string AssembledInput::documentCharset() const {
    // Without a whole document nothing was peeked, and an empty view is passed as complete input.
    const auto first = peeked_ ? peeked_->peeked() : std::string_view();
    return DocumentCharset(encoding_, first, first.size() < kCharsetSniffBytes);
}

std::string AssembledInput::separator(const std::string& given) const {
    if (auto named = namedSeparator()) {
        return *named;
    }
    return detectedSeparator_.value_or(given);
}

std::optional<std::string> AssembledInput::namedSeparator() const {
    return preamble_ ? preamble_->separator() : std::nullopt;
}

}  // namespace tessaline
