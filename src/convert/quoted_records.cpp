#include "convert/quoted_records.h"

#include <algorithm>
#include <cstring>

namespace tessaline {

void QuotedRecordReader::line(std::string_view text, std::string_view terminator,
                              std::int64_t number, RecordSink& sink) {
    piece(text, true, terminator, number, sink);
}

std::size_t QuotedRecordReader::piece(std::string_view text, bool lineEnds,
                                      std::string_view terminator, std::int64_t number,
                                      RecordSink& sink) {
    // A CR left in a line stands alone: a CR before LF is the terminator's.
    const bool crEnds = lonelyCrEnds_ && text.find('\r') != std::string_view::npos;
    // After a lone CR: true when the piece is done. A CR right before the
    // line's own break leaves that break an empty line of its own.
    const auto afterLoneCr = [&](std::size_t& pos) {
        if (pos < text.size()) {
            return false;
        }
        if (lineEnds && !terminator.empty()) {
            sink.beginRecord();
            sink.endRecord();
        }
        return true;
    };
    keep_ = 0;
    std::size_t pos = 0;
    for (;;) {
        if (!inRecord_) {
            sink.beginRecord();
            inRecord_ = true;
            atFieldStart_ = true;
            if (pos == text.size()) {
                // An empty line is a record without cells.
                sink.endRecord();
                inRecord_ = false;
                return 0;
            }
            if (crEnds && text[pos] == '\r') {
                sink.endRecord();
                inRecord_ = false;
                if (afterLoneCr(++pos)) {
                    return 0;
                }
                continue;
            }
        }
        if (inQuotes_) {
            if (!quoted(text, pos, sink, lineEnds)) {
                if (lineEnds && !terminator.empty()) {
                    sink.cellLineBreak(terminator);  // the line break belongs to the field
                }
                return keep_;
            }
            continue;
        }
        const auto stop = unquoted(text, pos, sink, crEnds, lineEnds);
        if (stop == Stop::QuoteOpens) {
            inQuotes_ = true;
            quoteLine_ = number;
            continue;
        }
        if (stop == Stop::PieceEnds) {
            return keep_;
        }
        sink.endRecord();
        inRecord_ = false;
        if (stop == Stop::LineEnds || afterLoneCr(pos)) {
            return 0;
        }
    }
}

QuotedRecordReader::Stop QuotedRecordReader::unquoted(std::string_view text, std::size_t& pos,
                                                      RecordSink& sink, bool crEnds,
                                                      bool lineEnds) {
    for (;;) {
        if (atFieldStart_ && pos < text.size() && text[pos] == '"') {
            atFieldStart_ = false;
            ++pos;
            return Stop::QuoteOpens;
        }
        // After a closing quote the cell is open already; otherwise it is whole.
        const bool whole = atFieldStart_;
        const auto hit = splitter_.find(text, pos);
        auto end = hit == std::string_view::npos ? text.size() : hit;
        bool recordEnds = false;
        if (crEnds) {
            if (const auto cr = text.substr(pos, end - pos).find('\r');
                cr != std::string_view::npos) {
                end = pos + cr;
                recordEnds = true;
            }
        }
        if (!recordEnds && hit == std::string_view::npos && !lineEnds) {
            return partOfField(text, pos, sink);
        }
        atFieldStart_ = false;
        if (whole) {
            sink.wholeCell(text.substr(pos, end - pos));
        } else {
            sink.cellText(text.substr(pos, end - pos));
            sink.endCell();
        }
        if (recordEnds) {
            pos = end + 1;
            return Stop::RecordEnds;
        }
        if (hit == std::string_view::npos) {
            pos = text.size();
            return Stop::LineEnds;
        }
        pos = hit + splitter_.separatorSize();
        atFieldStart_ = true;
    }
}

QuotedRecordReader::Stop QuotedRecordReader::partOfField(std::string_view text, std::size_t& pos,
                                                         RecordSink& sink) {
    // The field goes on in the next piece; its last bytes may begin a separator.
    const std::size_t separator = splitter_.separatorSize();
    keep_ = std::min(text.size() - pos, separator > 0 ? separator - 1 : 0);
    if (const auto part = text.size() - pos - keep_; part > 0) {
        sink.cellText(text.substr(pos, part));
        atFieldStart_ = false;
    }
    pos = text.size();
    return Stop::PieceEnds;
}

bool QuotedRecordReader::quoted(std::string_view text, std::size_t& pos, RecordSink& sink,
                                bool lineEnds) {
    for (;;) {
        const auto* quote =
            pos < text.size()
                ? static_cast<const char*>(std::memchr(text.data() + pos, '"', text.size() - pos))
                : nullptr;
        if (quote == nullptr) {
            quotedText(text.substr(pos), sink);
            pos = text.size();
            return false;
        }
        const auto at = static_cast<std::size_t>(quote - text.data());
        quotedText(text.substr(pos, at - pos), sink);
        if (at + 1 < text.size() && text[at + 1] == '"') {
            sink.cellText("\"");
            pos = at + 2;
            continue;
        }
        if (at + 1 == text.size() && !lineEnds) {
            keep_ = 1;  // perhaps the first of "" cut off by the piece's end
            pos = text.size();
            return false;
        }
        inQuotes_ = false;
        pos = at + 1;
        return true;
    }
}

void QuotedRecordReader::quotedText(std::string_view text, RecordSink& sink) const {
    // A CR left in a line stands alone: a CR before LF is the terminator's.
    while (lonelyCrEnds_) {
        const auto cr = text.find('\r');
        if (cr == std::string_view::npos) {
            break;
        }
        sink.cellText(text.substr(0, cr));
        sink.cellLineBreak("\r");
        text.remove_prefix(cr + 1);
    }
    sink.cellText(text);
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
