#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/field_splitter.h"

namespace tessaline {

// Where the record reader hands what it reads, piece by piece, so that a
// cell is written as it is read and memory stays flat even for a record
// that never ends.
class RecordSink {
  public:
    virtual ~RecordSink() = default;
    virtual void beginRecord() = 0;
    // A cell whose text came whole (no quotes): the common case, in one call.
    virtual void wholeCell(std::string_view text) = 0;
    virtual void cellText(std::string_view text) = 0;
    // A line break inside a quoted cell, as it was read ("\n", "\r\n" or "\r").
    virtual void cellLineBreak(std::string_view lineBreak) = 0;
    virtual void endCell() = 0;
    virtual void endRecord() = 0;
};

// Reads records of fields that may be enclosed in double quotes, as RFC 4180
// describes, with a separator of any length. A field is quoted only when its
// first byte is a quote; inside it the separator, CR, LF and CR LF are text,
// kept as they are, and "" stands for one quote; the enclosing quotes are not
// part of the cell, and bytes after the closing quote up to the separator or
// the line's end are kept as they stand. A quote inside an unquoted field is
// plain text. Outside quotes a lone CR ends a record as a line break does
// (old Mac files), unless the separator holds one; inside quotes it is a
// line break of the cell, as LF and CR LF are. A record therefore spans
// as many input lines as its quoted fields do; an empty line is a record
// without cells. The sink is a RecordSink, or the writer's CellWriter itself,
// whose calls are then made directly on the hot path.
class QuotedRecordReader {
  public:
    explicit QuotedRecordReader(std::string_view separator)
        : splitter_(separator), lonelyCrEnds_(separator.find('\r') == std::string_view::npos) {}

    // One input line, numbered from 1, and the terminator it ended with
    // ("\n", "\r\n", or "" for a last line without one).
    template <class Sink>
    void line(std::string_view text, std::string_view terminator, std::int64_t number, Sink& sink);
    // The same for a line that comes in pieces (see LineReader::nextPiece);
    // lineEnds for its last. The answer is how many of the piece's last bytes
    // were not read (a separator or "" perhaps cut off) and must begin the
    // next piece; none for a line's last.
    template <class Sink>
    std::size_t piece(std::string_view text, bool lineEnds, std::string_view terminator,
                      std::int64_t number, Sink& sink);
    // The input ended. A record still open is closed; the answer is the line
    // where a quoted field that was never closed began.
    template <class Sink>
    std::optional<std::int64_t> finish(Sink& sink);

  private:
    enum class Stop { QuoteOpens, LineEnds, RecordEnds, PieceEnds };
    // The rest of a line outside quotes, from pos, its last cell included,
    // up to where a quote opens, the line ends, (crEnds) a lone CR ends the
    // record, or a piece of a line ends inside a field.
    template <class Sink>
    Stop unquoted(std::string_view text, std::size_t& pos, Sink& sink, bool crEnds, bool lineEnds);
    // A field that goes on past the piece: what can be written of it now.
    template <class Sink>
    Stop partOfField(std::string_view text, std::size_t& pos, Sink& sink);
    // The rest of a line inside quotes: true when the quote closes.
    template <class Sink>
    bool quoted(std::string_view text, std::size_t& pos, Sink& sink, bool crEnds, bool lineEnds);
    // Text inside quotes, its lone CRs (where crEnds: the line holds some)
    // handed over as line breaks.
    template <class Sink>
    static void quotedText(std::string_view text, Sink& sink, bool crEnds);

    FieldSplitter splitter_;
    bool lonelyCrEnds_;
    bool inRecord_ = false;
    bool inQuotes_ = false;
    bool atFieldStart_ = true;
    std::int64_t quoteLine_ = 0;
    // What the piece being read leaves for the next one.
    std::size_t keep_ = 0;
};

}  // namespace tessaline
