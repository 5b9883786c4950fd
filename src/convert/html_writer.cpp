/*
 * Turns one text input into an HTML table or paragraph through a FileConversion, which each public
 * entry point builds for a single call. runFiles opens the output as a replacement and then the
 * input. run reads ahead into an AssembledInput, then writes the head, the body and the tail into
 * one PieceBuffer, and finally closes the input and publishes or commits the output. Every stage
 * runs as a GuardedRoutine step joined by &&, so a failing step ends the chain before anything
 * later is written or committed. The body goes through a byte filter for unescaped paragraphs,
 * through quoted records for quoted tables, and otherwise line by line.
 */
#include "convert/html_writer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/failure.h"
#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "convert/assembled_input.h"
#include "convert/cell_writer.h"
#include "convert/conversion_run.h"
#include "convert/field_splitter.h"
#include "convert/html_document.h"
#include "convert/html_escape.h"
#include "convert/line_cells.h"
#include "convert/line_reader.h"
#include "convert/piece_buffer.h"
#include "convert/publish_group.h"
#include "convert/quoted_records.h"
#include "convert/text_filter.h"
#include "convert/writer_steps.h"

namespace tessaline {

namespace {

// The table's opening tag, written after any document head; kTableTail closes it, and
// kParagraphTail closes what writeHead opens in paragraph mode.
constexpr std::string_view kTableHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
constexpr std::string_view kTableTail = "</table>\r\n";
constexpr std::string_view kParagraphTail = "</font></p>\r\n";

// Thrown inside the kOpenResult step, so it ends that step like any other failure there and
// nothing is opened.
class OutputWouldReplaceInput : public std::runtime_error {
  public:
    OutputWouldReplaceInput() : std::runtime_error("The output file is the input file itself") {}
};

// Holds references to the name, rendering and services it was built with, so it must not outlive
// the call that builds it. Its run sets outputPath_, output_ and the owned files, so one object
// serves one conversion.
class FileConversion {
  public:
    FileConversion(const std::string& name, const Rendering& rendering,
                   const WriterServices& services)
        : name_(name),
          rendering_(rendering),
          extras_(rendering.extras),
          services_(services),
          routine_(services.reporter, location::kConvertFile) {}

    ConversionReport runFiles(const std::string& inputPath, const std::string& outputPath,
                              const CheckedFiles* checked) {
        // Points at the caller's string; close needs it to hand the result to a publisher.
        outputPath_ = &outputPath;
        auto& fs = services_.fs;
        // The input is opened only once the output has been, because the two steps are joined by
        // &&.
        const bool opened = routine_.step(writer_step::kOpenResult, [&] {
            // Replacing the input with its own HTML would lose it.
            if (checked == nullptr && WouldReplaceInput(inputPath, outputPath, fs)) {
                throw OutputWouldReplaceInput();
            }
            // A new result is readable by no more users than its input.
            const auto source = checked ? checked->input : fs.look(inputPath);
            // Kept as owned so that close can move it to a publisher.
            ownedOutput_ =
                fs.openReplacement(outputPath, checked ? &checked->output : nullptr, &source);
        }) && routine_.step(writer_step::kOpenInput, [&] {
            ownedInput_ = fs.openForReading(inputPath, checked ? &checked->input : nullptr);
        });
        // When either opening fails, nothing is read and an empty report comes back.
        return opened ? run(*ownedInput_, *ownedOutput_) : ConversionReport{};
    }

    // ConvertStream calls this directly with streams it does not own, leaving ownedInput_ and
    // ownedOutput_ empty.
    ConversionReport run(platform::ReadStream& raw, platform::ReplacementFile& output) {
        output_ = &output;
        std::optional<AssembledInput> input;
        // Reading ahead can fail, so the input is built inside its own step.
        if (!routine_.step(writer_step::kReadAhead,
                           [&] { input.emplace(raw, extras_, rendering_.mode); })) {
            return {};
        }
        // documentHead_ stays empty without wholeDocument, so writeHead then adds nothing before
        // the table or paragraph.
        if (extras_.wholeDocument) {
            const auto charset = input->documentCharset();
            documentHead_ =
                DocumentHead(charset, InDocumentCharset(FileNameOfPath(name_), charset == "utf-8"));
            // FontAttributes and CellWriter read rules_ later, so this must be set before
            // writeHead.
            rules_.utf8Declared = charset == "utf-8";
        }
        rules_.escape = extras_.escapeHtml;
        PieceBuffer out(*output_, services_.sizes.outputBuffer);
        ConversionReport report;
        // Each stage runs only if the ones before it succeeded, so close, which publishes, is
        // reached only after the tail is written.
        report.written = writeHead(out) && writeBody(*input, out) && writeTail(out) && close(out);
        // These are filled in even when written is false, so a run that stopped partway still
        // reports what it saw.
        report.replacedCharacters = input->replacedCharacters();
        report.unclosedQuoteLine = unclosed_;
        return report;
    }

  private:
    bool table() const { return rendering_.mode == RenderMode::Table; }
    // Quoted fields count only in table mode.
    bool quoted() const { return table() && extras_.quotedFields; }

    bool writeHead(PieceBuffer& out) {
        if (table()) {
            return routine_.step(writer_step::kTableHead, [&] {
                out.append(documentHead_);
                out.append(kTableHead);
            });
        }
        return routine_.step(writer_step::kParagraphHead, [&] {
            out.append(documentHead_);
            out.append("<p>" + FontAttributes(services_.font.font(), rules_) + "\r\n");
        });
    }

    // The record reader, chosen once: a byte filter for plain text, quoted
    // records, or lines.
    bool writeBody(AssembledInput& input, PieceBuffer& out) {
        // Paragraphs that are not escaped never need a whole line, so the text is filtered in
        // chunks instead.
        if (!table() && !extras_.escapeHtml) {
            // No line needs to be seen whole.
            return TextFilter(input.text(), out, routine_, services_.sizes.readChunk,
                              [this](std::int64_t line) { showProgress(line); })
                .run();
        }
        LineReader lines(input.text(), services_.sizes.readChunk);
        // The cells and the lines are shared by both table paths and by escaped paragraphs.
        CellWriter cells(out, services_.font, rules_, routine_);
        cells.setHeader(extras_.headerRow);
        if (quoted()) {
            return writeRecords(lines, input, cells);
        }
        const FieldSplitter splitter(input.separator(rendering_.separator));
        // With no input passed, line numbers start at 1 with no preamble offset.
        return pumpLines(lines, cells, nullptr, [&](LinePiece piece, std::int64_t, bool first) {
            return writeLine(piece, first, splitter, out, cells);
        });
    }

    // The record reader is created lazily by start: on the first piece, for a "sep=" line with no
    // records after it, or for a lone mark. With none of these, finishRecords is skipped and empty
    // input counts as success.
    bool writeRecords(LineReader& lines, const AssembledInput& input, CellWriter& cells) {
        std::optional<QuotedRecordReader> records;
        const auto start = [&] {
            if (!records) {
                records.emplace(input.separator(rendering_.separator));
            }
        };
        const bool read =
            pumpLines(lines, cells, &input, [&](LinePiece piece, std::int64_t number, bool) {
                start();
                cells.cellsFrom(piece.text);
                // The reader's answer is the number of bytes pumpLine unreads, so that they begin
                // the next piece.
                return records->piece(piece.text, piece.endsLine, lines.terminator(), number,
                                      cells);
            });
        if (!read) {
            return false;
        }
        // A "sep=" line alone still begins the records.
        if (input.namedSeparator()) {
            start();
        }
        // A text that was only a byte-order mark is handed on as one empty line, numbered 1.
        if (input.markAloneAsLine() && !routine_.attempt([&] {
                start();
                records->line({}, {}, 1, cells);
            })) {
            return false;
        }
        return !records || finishRecords(*records, cells);
    }

    // Hands each line to onLine with its number, showing progress as it
    // goes: whole, or a line too long to hold in parts, each but the last
    // answered with how many of its last bytes begin the next. Where the
    // preamble of input took a "sep=" line, that was line 1: numbers stay
    // those of the file.
    template <class OnLine>
    bool pumpLines(LineReader& lines, CellWriter& cells, const AssembledInput* input,
                   OnLine&& onLine) {
        std::int64_t counter = 0;
        for (bool first = true;; first = false) {
            bool atEnd = true;
            if (!routine_.step(writer_step::kReadAtLineStart, [&] { atEnd = lines.atEnd(); })) {
                return false;
            }
            // Known once the first read has looked at the preamble.
            if (first && input != nullptr && input->namedSeparator()) {
                // The first line read is then numbered 2, matching its place in the file.
                counter = 1;
            }
            if (atEnd) {
                return true;
            }
            ++counter;
            // The yield inside showProgress can run other work, so cells are told afterwards.
            if (counter % kLinesPerProgress == 0) {
                showProgress(counter);
                cells.afterYield();
            }
            if (!pumpLine(lines, counter, onLine)) {
                return false;
            }
        }
    }

    // Reads one line as one or more pieces; first is true only for the first piece handed to
    // onLine.
    template <class OnLine>
    bool pumpLine(LineReader& lines, std::int64_t number, OnLine& onLine) {
        LinePiece piece;
        if (!routine_.step(writer_step::kReadLine, [&] { piece = lines.nextPiece(); })) {
            return false;
        }
        for (bool first = true;; first = false) {
            std::size_t keep = 0;
            if (!routine_.attempt([&] { keep = onLine(piece, number, first); })) {
                return false;
            }
            if (piece.endsLine) {
                return true;
            }
            // For example, if onLine answers 3, the last 3 bytes of this piece are given back and
            // begin the next piece.
            lines.unread(keep);
            if (!routine_.step(writer_step::kReadLine, [&] { piece = lines.nextPiece(); })) {
                return false;
            }
        }
    }

    // The last record is closed; a quoted field never closed is noted in
    // the report, and the file is still written.
    bool finishRecords(QuotedRecordReader& records, CellWriter& cells) {
        // The line of a quoted field left open is kept for the report; only a failure to finish
        // returns false.
        return routine_.attempt([&] { unclosed_ = records.finish(cells); });
    }

    // A failing caption, repaint or yield costs only its own step.
    void showProgress(std::int64_t counter) {
        auto& progress = services_.progress;
        routine_.step(writer_step::kShowCaption, [&] {
            progress.setCaption("Processing string " + std::to_string(counter) + " in file " +
                                FileNameOfPath(name_));
        });
        routine_.step(writer_step::kRepaint, [&] { progress.repaint(); });
        routine_.step(writer_step::kYield, [&] { progress.yieldToEventLoop(); });
    }

    // One line, or a part of one; the answer is what begins the next part.
    std::size_t writeLine(LinePiece piece, bool first, const FieldSplitter& splitter,
                          PieceBuffer& out, CellWriter& cells) {
        // Paragraph lines never carry bytes over, so the answer is always 0.
        if (!table()) {
            if (!piece.text.empty()) {
                routine_.mark(writer_step::kWriteText);
                if (extras_.escapeHtml) {
                    AppendEscapedTo(out, piece.text);
                } else {
                    out.append(piece.text);
                }
            }
            return 0;
        }
        cells.cellsFrom(piece.text);
        // The answer is how many bytes of a cut-off line begin its next part.
        return WriteLineCells(piece, first, splitter, cells);
    }

    bool writeTail(PieceBuffer& out) {
        const bool table = this->table();
        return routine_.step(table ? writer_step::kTableTail : writer_step::kParagraphTail, [&] {
            out.append(table ? kTableTail : kParagraphTail);
            // The document tail follows the table or paragraph close, matching the head written
            // first.
            if (extras_.wholeDocument) {
                out.append(kDocumentTail);
            }
        });
    }

    bool close(PieceBuffer& out) {
        // Its result is ignored: a failure to close the input does not keep the result from being
        // published.
        routine_.step(writer_step::kCloseInput, [&] { ownedInput_.reset(); });
        return routine_.step(writer_step::kPublishResult, [&] {
            // Buffered bytes must reach the output before it is handed over or committed, or they
            // would be left behind.
            out.flush();
            // ConvertStream never owns the output, so its result is always committed here even
            // when a publisher exists.
            if (services_.publisher != nullptr && ownedOutput_) {
                services_.publisher->take(std::move(ownedOutput_), *outputPath_);
            } else {
                output_->commit();
            }
        });
    }

    const std::string& name_;
    const Rendering& rendering_;
    const ConversionExtras& extras_;
    const WriterServices& services_;
    GuardedRoutine routine_;
    MarkupRules rules_;
    std::string documentHead_;
    // The line number of a quoted field never closed, if there was one.
    std::optional<std::int64_t> unclosed_;
    const std::string* outputPath_ = nullptr;
    std::unique_ptr<platform::ReplacementFile> ownedOutput_;
    std::unique_ptr<platform::ReadStream> ownedInput_;
    // Points to the owned output or to the caller's, whichever run was given.
    platform::ReplacementFile* output_ = nullptr;
};

}  // namespace

ConversionReport ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                                    RenderMode mode, const std::string& separator,
                                    const WriterServices& services) {
    // The extras stay at their defaults, all off.
    return ConvertFilesFSOHTM(inputPath, outputPath, Rendering{mode, separator}, services);
}

ConversionReport ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                                    const Rendering& rendering, const WriterServices& services,
                                    const CheckedFiles* checked) {
    // The input path also serves as the name shown in the title and in progress.
    FileConversion conversion(inputPath, rendering, services);
    return conversion.runFiles(inputPath, outputPath, checked);
}

ConversionReport ConvertStream(platform::ReadStream& input, platform::ReplacementFile& output,
                               const std::string& name, const Rendering& rendering,
                               const WriterServices& services) {
    // There is no same-file check and no opening step here; the caller's streams are used as
    // given.
    FileConversion conversion(name, rendering, services);
    return conversion.run(input, output);
}

}  // namespace tessaline
