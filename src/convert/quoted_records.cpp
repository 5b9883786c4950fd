/*
 * Splits delimited text with quoted fields into records, fed a whole line or a part of a line at a
 * time, and passes their cells to a sink. piece() alternates between unquoted() and quoted(), and
 * inRecord_, inQuotes_ and atFieldStart_ carry over between calls, so a record may span lines and
 * a field may span parts. keep_ tells the caller how many trailing bytes must come again. finish()
 * closes what the input left open and reports where an unclosed quote began.
 */
#include "convert/quoted_records.h"

#include "convert/cell_writer.h"

#include <algorithm>
#include <cstring>

namespace tessaline {

template <class Sink>
void QuotedRecordReader::line(std::string_view text, std::string_view terminator,
                              std::int64_t number, Sink& sink) {
    // A whole line never sets keep_, so piece() returns 0 here and nothing is given back.
    piece(text, true, terminator, number, sink);
}

template <class Sink>
std::size_t QuotedRecordReader::piece(std::string_view text, bool lineEnds,
                                      std::string_view terminator, std::int64_t number,
                                      Sink& sink) {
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
    // keep_ is set only when a piece ends inside a field; every return after a completed record is
    // 0.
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
            // When lone CRs end records, a CR at a record's start makes an empty record, and the
            // rest of the text starts another.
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
            if (!quoted(text, pos, sink, crEnds, lineEnds)) {
                // The text ran out inside quotes, so the field goes on: the line's break is
                // written into the cell instead of closing the record.
                if (lineEnds && !terminator.empty()) {
                    sink.cellLineBreak(terminator);  // the line break belongs to the field
                }
                return keep_;
            }
            // The closing quote was found; unquoted() resumes with the cell still open, so bytes
            // after the quote join the same cell.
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
        // A record ended by a lone CR is followed by a new record from the rest of the text,
        // unless the text is used up.
        if (stop == Stop::LineEnds || afterLoneCr(pos)) {
            return 0;
        }
    }
}

template <class Sink>
QuotedRecordReader::Stop QuotedRecordReader::unquoted(std::string_view text, std::size_t& pos,
                                                      Sink& sink, bool crEnds, bool lineEnds) {
    for (;;) {
        // A quote opens a quoted field only as the field's first byte; anywhere else it is plain
        // text.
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
        // A lone CR before the next separator ends the record there, and the field is cut just
        // before it.
        if (crEnds) {
            if (const auto cr = text.substr(pos, end - pos).find('\r');
                cr != std::string_view::npos) {
                end = pos + cr;
                recordEnds = true;
            }
        }
        // Nothing closes the field within this part, so it stays open for the next piece.
        if (!recordEnds && hit == std::string_view::npos && !lineEnds) {
            return partOfField(text, pos, sink);
        }
        atFieldStart_ = false;
        // For a,"b""c"d with separator ',', "a" is written as a whole cell; the quoted part writes
        // b" and c, and then d is written here into that open cell, which gives b"cd.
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

template <class Sink>
QuotedRecordReader::Stop QuotedRecordReader::partOfField(std::string_view text, std::size_t& pos,
                                                         Sink& sink) {
    // The field goes on in the next piece; its last bytes may begin a separator.
    const std::size_t separator = splitter_.separatorSize();
    // With a two-byte separator, one trailing byte is kept back; with a one-byte separator, none
    // is.
    keep_ = std::min(text.size() - pos, separator > 0 ? separator - 1 : 0);
    // When nothing is written, atFieldStart_ is left as it was, so the next piece sees the field
    // as it stood.
    if (const auto part = text.size() - pos - keep_; part > 0) {
        sink.cellText(text.substr(pos, part));
        atFieldStart_ = false;
    }
    pos = text.size();
    return Stop::PieceEnds;
}

template <class Sink>
bool QuotedRecordReader::quoted(std::string_view text, std::size_t& pos, Sink& sink, bool crEnds,
                                bool lineEnds) {
    for (;;) {
        const auto* quote =
            pos < text.size()
                ? static_cast<const char*>(std::memchr(text.data() + pos, '"', text.size() - pos))
                : nullptr;
        // With no quote left in the text, all of it is field content and the field stays open.
        if (quote == nullptr) {
            quotedText(text.substr(pos), sink, crEnds);
            pos = text.size();
            return false;
        }
        const auto at = static_cast<std::size_t>(quote - text.data());
        if (at + 1 < text.size() && text[at + 1] == '"') {
            // "" stands for one quote: the text with the first of them.
            quotedText(text.substr(pos, at + 1 - pos), sink, crEnds);
            pos = at + 2;
            continue;
        }
        quotedText(text.substr(pos, at - pos), sink, crEnds);
        // A quote that is the piece's last byte cannot be judged yet: keep_ = 1 gives it back, and
        // inQuotes_ stays set, so the quote is read again at the start of the next piece.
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

template <class Sink>
void QuotedRecordReader::quotedText(std::string_view text, Sink& sink, bool crEnds) {
    // A CR left in a line stands alone: a CR before LF is the terminator's.
    while (crEnds) {
        const auto cr = text.find('\r');
        if (cr == std::string_view::npos) {
            break;
        }
        sink.cellText(text.substr(0, cr));
        // Inside quotes, each CR is written as a line break of the cell rather than as text.
        sink.cellLineBreak("\r");
        text.remove_prefix(cr + 1);
    }
    sink.cellText(text);
}

template <class Sink>
std::optional<std::int64_t> QuotedRecordReader::finish(Sink& sink) {
    if (!inRecord_) {
        return std::nullopt;
    }
    sink.endCell();
    sink.endRecord();
    inRecord_ = false;
    // The record of an unclosed quote is still closed, and the line number where that quote opened
    // is returned.
    if (inQuotes_) {
        inQuotes_ = false;
        return quoteLine_;
    }
    return std::nullopt;
}

// The sinks there are: any, and the writer's own.
template void QuotedRecordReader::line(std::string_view, std::string_view, std::int64_t,
                                       RecordSink&);
template std::size_t QuotedRecordReader::piece(std::string_view, bool, std::string_view,
                                               std::int64_t, RecordSink&);
template std::optional<std::int64_t> QuotedRecordReader::finish(RecordSink&);
template void QuotedRecordReader::line(std::string_view, std::string_view, std::int64_t,
                                       CellWriter&);
template std::size_t QuotedRecordReader::piece(std::string_view, bool, std::string_view,
                                               std::int64_t, CellWriter&);
template std::optional<std::int64_t> QuotedRecordReader::finish(CellWriter&);

}  // namespace tessaline
