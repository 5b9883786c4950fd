#include "convert/quoted_records.h"

#include <cstring>

namespace tessaline {

void QuotedRecordReader::line(std::string_view text, std::string_view terminator,
                              std::int64_t number, RecordSink& sink) {
    if (!inRecord_) {
        sink.beginRecord();
        inRecord_ = true;
        atFieldStart_ = true;
        if (text.empty()) {
            // An empty line is a record without cells.
            sink.endRecord();
            inRecord_ = false;
            return;
        }
    }
    std::size_t pos = 0;
    for (;;) {
        if (inQuotes_) {
            if (!quoted(text, pos, sink)) {
                sink.cellText(terminator);  // the line break belongs to the field
                return;
            }
            continue;
        }
        if (unquoted(text, pos, sink)) {
            inQuotes_ = true;
            quoteLine_ = number;
            continue;
        }
        sink.endRecord();
        inRecord_ = false;
        return;
    }
}

bool QuotedRecordReader::unquoted(std::string_view text, std::size_t& pos, RecordSink& sink) {
    for (;;) {
        if (atFieldStart_ && pos < text.size() && text[pos] == '"') {
            atFieldStart_ = false;
            ++pos;
            return true;
        }
        // After a closing quote the cell is open already; otherwise it is whole.
        const bool whole = atFieldStart_;
        atFieldStart_ = false;
        const auto hit = splitter_.find(text, pos);
        const auto end = hit == std::string_view::npos ? text.size() : hit;
        if (whole) {
            sink.wholeCell(text.substr(pos, end - pos));
        } else {
            sink.cellText(text.substr(pos, end - pos));
            sink.endCell();
        }
        if (hit == std::string_view::npos) {
            pos = text.size();
            return false;
        }
        pos = hit + splitter_.separatorSize();
        atFieldStart_ = true;
    }
}

bool QuotedRecordReader::quoted(std::string_view text, std::size_t& pos, RecordSink& sink) {
    for (;;) {
        const auto* quote =
            pos < text.size()
                ? static_cast<const char*>(std::memchr(text.data() + pos, '"', text.size() - pos))
                : nullptr;
        if (quote == nullptr) {
            sink.cellText(text.substr(pos));
            pos = text.size();
            return false;
        }
        const auto at = static_cast<std::size_t>(quote - text.data());
        sink.cellText(text.substr(pos, at - pos));
        if (at + 1 < text.size() && text[at + 1] == '"') {
            sink.cellText("\"");
            pos = at + 2;
            continue;
        }
        inQuotes_ = false;
        pos = at + 1;
        return true;
    }
}

std::optional<std::int64_t> QuotedRecordReader::finish(RecordSink& sink) {
    if (!inRecord_) {
        return std::nullopt;
    }
    sink.endCell();
    sink.endRecord();
    inRecord_ = false;
    if (inQuotes_) {
        inQuotes_ = false;
        return quoteLine_;
    }
    return std::nullopt;
}

}  // namespace tessaline
