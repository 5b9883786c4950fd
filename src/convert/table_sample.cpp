/*
 * Reads the start of an input into a TableSample through the conversion's own steps: LimitedStream
 * caps the bytes read, AssembledInput decodes and detects, LineReader splits lines, and each line
 * goes either straight through FieldSplitter or through a QuotedRecordReader into a SampleSink.
 * The sink keeps cells within the limits and flags what it cut, and the loop stops once it is
 * full.
 */
#include "convert/table_sample.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "convert/assembled_input.h"
#include "convert/field_splitter.h"
#include "convert/line_reader.h"
#include "convert/quoted_records.h"

namespace tessaline {

namespace {

// The first bytes of a stream, and whether it held more.
class LimitedStream final : public platform::ReadStream {
  public:
    LimitedStream(platform::ReadStream& raw, std::size_t limit) : raw_(raw), left_(limit) {}

    std::size_t read(std::span<char> buffer) override {
        // With the limit spent, one byte is probed from the raw stream only to learn whether more
        // existed; the byte is dropped and 0 is still returned, so readers see an end.
        if (left_ == 0) {
            char probe = 0;
            more_ = more_ || raw_.read(std::span<char>(&probe, 1)) > 0;
            return 0;
        }
        const auto n = raw_.read(buffer.first(std::min(buffer.size(), left_)));
        left_ -= n;
        return n;
    }
    bool more() const { return more_; }

  private:
    platform::ReadStream& raw_;
    std::size_t left_;
    bool more_ = false;
};

// Keeps the cells of the first records, each cut to the limits.
class SampleSink final : public RecordSink {
  public:
    SampleSink(TableSample& sample, const TableSampleLimits& limits)
        : sample_(sample), limits_(limits) {}

    // Full only once the record being filled has closed, so the loop never cuts the last kept
    // record short.
    bool full() const { return sample_.rows.size() >= limits_.records && !open_; }

    void beginRecord() override {
        // A record past the limit leaves open_ false, so its cells are ignored and only
        // moreRecords is set.
        if (sample_.rows.size() >= limits_.records) {
            sample_.moreRecords = true;
            return;
        }
        sample_.rows.emplace_back();
        open_ = true;
    }
    void wholeCell(std::string_view text) override {
        cellText(text);
        endCell();
    }
    void cellText(std::string_view text) override {
        if (!open_) {
            return;
        }
        if (!cellOpen_) {
            cell_.clear();
            characters_ = 0;
            cellOpen_ = true;
        }
        for (const char c : text) {
            // A character is counted at its first byte.
            const bool first = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            if (first && characters_ == limits_.cellCharacters) {
                sample_.longerCells = true;
                return;
            }
            characters_ += first ? 1 : 0;
            cell_ += c;
        }
    }
    void cellLineBreak(std::string_view lineBreak) override { cellText(lineBreak); }
    void endCell() override {
        if (!open_) {
            return;
        }
        // The empty call opens the cell when no text came, so an empty cell is pushed as "" and
        // not as the moved-from previous cell.
        cellText({});
        cellOpen_ = false;
        auto& row = sample_.rows.back();
        // Cells past the column limit are dropped and only flagged.
        if (row.size() < limits_.columns) {
            row.push_back(std::move(cell_));
        } else {
            sample_.moreColumns = true;
        }
    }
    void endRecord() override { open_ = false; }

  private:
    TableSample& sample_;
    const TableSampleLimits& limits_;
    bool open_ = false;
    bool cellOpen_ = false;
    std::string cell_;
    std::size_t characters_ = 0;
};

}  // namespace

TableSample ReadTableSample(platform::ReadStream& input, const Rendering& rendering,
                            const TableSampleLimits& limits) {
    LimitedStream limited(input, limits.bytes);
    AssembledInput assembled(limited, rendering.extras, RenderMode::Table);
    TableSample sample;
    SampleSink sink(sample, limits);
    LineReader lines(assembled.text(), std::min(limits.bytes, LineReader::kDefaultChunk));
    const bool quoted = rendering.extras.quotedFields;
    // Lines know no "sep=" line: their separator is known before the first.
    const FieldSplitter splitter(quoted ? std::string() : assembled.separator(rendering.separator));
    std::optional<QuotedRecordReader> records;
    std::int64_t number = 0;
    while (!sink.full() && !lines.atEnd()) {
        const auto line = lines.next();
        ++number;
        if (!quoted) {
            sink.beginRecord();
            splitter.forEach(line, [&](std::string_view field) { sink.wholeCell(field); });
            sink.endRecord();
            continue;
        }
        if (!records) {
            // The record reader is built at the first line, with the separator the assembled input
            // gives at that point.
            records.emplace(assembled.separator(rendering.separator));
        }
        records->line(line, lines.terminator(), number, static_cast<RecordSink&>(sink));
    }
    if (records && !sink.full()) {
        records->finish(static_cast<RecordSink&>(sink));
    }
    // More records also means the loop stopped full with lines left, or the byte limit cut the
    // stream.
    sample.moreRecords = sample.moreRecords || (sink.full() && !lines.atEnd()) || limited.more();
    sample.encoding = assembled.encoding();
    sample.encodingDetected = assembled.encodingDetected();
    sample.separator = assembled.separator(rendering.separator);
    sample.separatorDetected = assembled.separatorDetected();
    return sample;
}

}  // namespace tessaline
