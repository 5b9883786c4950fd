#include "convert/assembled_input.h"

namespace tessaline {

AssembledInput::AssembledInput(platform::ReadStream& raw, const ConversionExtras& extras,
                               bool quotedRecords)
    : encoding_(extras.encoding), text_(&raw) {
    if (encoding_ != InputEncoding::AsIs) {
        text_ = &decoded_.emplace(*text_, encoding_);
    }
    if (extras.wholeDocument) {
        text_ = &peeked_.emplace(*text_, kCharsetSniffBytes);
    }
    const bool dropMark = decoded_ || quotedRecords;
    if (dropMark || quotedRecords) {
        text_ = &preamble_.emplace(*text_, dropMark, quotedRecords);
    }
}

std::string AssembledInput::documentCharset() const {
    const auto first = peeked_ ? peeked_->peeked() : std::string_view();
    return DocumentCharset(encoding_, first, first.size() < kCharsetSniffBytes);
}

std::optional<std::string> AssembledInput::namedSeparator() const {
    return preamble_ ? preamble_->separator() : std::nullopt;
}

}  // namespace tessaline
