#include "convert/html_writer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/failure.h"
#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "convert/cell_writer.h"
#include "convert/conversion_run.h"
#include "convert/field_splitter.h"
#include "convert/html_document.h"
#include "convert/html_escape.h"
#include "convert/input_decoder.h"
#include "convert/line_reader.h"
#include "convert/piece_buffer.h"
#include "convert/publish_group.h"
#include "convert/quoted_records.h"
#include "convert/text_filter.h"

namespace tessaline {

namespace {

constexpr std::string_view kTableHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
constexpr std::string_view kTableTail = "</table>\r\n";
constexpr std::string_view kParagraphTail = "</font></p>\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparatorLine = "sep=";

class OutputWouldReplaceInput : public std::runtime_error {
  public:
    OutputWouldReplaceInput() : std::runtime_error("The output file is the input file itself") {}
};

class FileConversion {
  public:
    FileConversion(const std::string& name, const Rendering& rendering,
                   const WriterServices& services)
        : name_(name),
          rendering_(rendering),
          extras_(rendering.extras),
          splitter_(rendering.separator),
          services_(services),
          routine_(services.reporter, location::kConvertFile) {}

    bool runFiles(const std::string& inputPath, const std::string& outputPath,
                  const CheckedFiles* checked) {
        outputPath_ = &outputPath;
        auto& fs = services_.fs;
        const bool opened = routine_.step(102, [&] {
            // Replacing the input with its own HTML would lose it.
            if (checked == nullptr && WouldReplaceInput(inputPath, outputPath, fs)) {
                throw OutputWouldReplaceInput();
            }
            // A new result is readable by no more users than its input.
            const auto source = checked ? checked->input : fs.look(inputPath);
            ownedOutput_ =
                fs.openReplacement(outputPath, checked ? &checked->output : nullptr, &source);
        }) && routine_.step(104, [&] {
            ownedInput_ = fs.openForReading(inputPath, checked ? &checked->input : nullptr);
        });
        return opened && run(*ownedInput_, *ownedOutput_);
    }

    bool run(platform::ReadStream& input, platform::ReplacementFile& output) {
        output_ = &output;
        platform::ReadStream* source = &input;
        std::optional<DecodingStream> decoded;
        if (extras_.encoding != InputEncoding::AsIs) {
            source = &decoded.emplace(*source, extras_.encoding);
        }
        std::optional<PeekedStream> peeked;
        if (extras_.wholeDocument &&
            !routine_.step(112, [&] { source = &peeked.emplace(*source, kCharsetSniffBytes); })) {
            return false;
        }
        if (extras_.wholeDocument) {
            const auto first = peeked->peeked();
            const auto charset =
                DocumentCharset(extras_.encoding, first, first.size() < kCharsetSniffBytes);
            documentHead_ =
                DocumentHead(charset, InDocumentCharset(FileNameOfPath(name_), charset == "utf-8"));
            rules_.utf8Declared = charset == "utf-8";
        }
        rules_.escape = extras_.escapeHtml;
        PieceBuffer out(*output_, services_.sizes.outputBuffer);
        const bool done = writeHead(out) && writeBody(*source, out) && writeTail(out) && close(out);
        if (notes_ != nullptr && decoded) {
            notes_->replacedCharacters = decoded->replaced();
        }
        return done;
    }

    void setNotes(WriterNotes* notes) { notes_ = notes; }

  private:
    bool table() const { return rendering_.mode == RenderMode::Table; }

    bool writeHead(PieceBuffer& out) {
        if (table()) {
            return routine_.step(108, [&] {
                out.append(documentHead_);
                out.append(kTableHead);
            });
        }
        return routine_.step(110, [&] {
            out.append(documentHead_);
            out.append("<p>" + FontAttributes(services_.font.font(), rules_) + "\r\n");
        });
    }

    bool writeBody(platform::ReadStream& source, PieceBuffer& out) {
        // Plain text mode is a byte filter: no line needs to be seen whole.
        if (!table() && !extras_.escapeHtml) {
            return TextFilter(source, out, routine_, services_.sizes.readChunk,
                              [this](std::int64_t line) { showProgress(line); })
                .run();
        }
        LineReader lines(source, services_.sizes.readChunk);
        return writeLines(lines, out);
    }

    bool writeLines(LineReader& lines, PieceBuffer& out) {
        CellWriter cells(out, services_.font, rules_, routine_);
        cells.setHeader(extras_.headerRow);
        const bool quoted = table() && extras_.quotedFields;
        std::optional<QuotedRecordReader> records;
        std::int64_t counter = 0;
        for (;;) {
            bool atEnd = true;
            if (!routine_.step(112, [&] { atEnd = lines.atEnd(); })) {
                return false;
            }
            if (atEnd) {
                break;
            }
            ++counter;
            if (counter % kLinesPerProgress == 0) {
                showProgress(counter);
                cells.afterYield();
            }
            std::string_view line;
            if (!routine_.step(124, [&] { line = lines.next(); })) {
                return false;
            }
            if (quoted && !records) {
                if (counter == 1 && extras_.encoding == InputEncoding::AsIs &&
                    line.starts_with(kUtf8Mark)) {
                    line.remove_prefix(kUtf8Mark.size());
                }
                if (counter == 1 && line.starts_with(kSeparatorLine)) {
                    // Excel's way of naming the separator: a line of its own, not a row.
                    records.emplace(line.substr(kSeparatorLine.size()));
                    continue;
                }
                records.emplace(rendering_.separator);
            }
            const bool written = routine_.attempt([&] {
                if (records) {
                    records->line(line, lines.terminator(), counter, cells);
                } else {
                    writeLine(line, out, cells);
                }
            });
            if (!written) {
                return false;
            }
        }
        return !records || finishRecords(*records, cells);
    }

    // The last record is closed; a quoted field never closed is reported
    // under the read step, and the file is still written.
    bool finishRecords(QuotedRecordReader& records, CellWriter& cells) {
        std::optional<std::int64_t> unclosed;
        if (!routine_.attempt([&] { unclosed = records.finish(cells); })) {
            return false;
        }
        if (unclosed) {
            routine_.step(124, [&] { throw UnclosedQuotedField(name_, *unclosed); });
        }
        return true;
    }

    // A failing caption, repaint or yield costs only its own step.
    void showProgress(std::int64_t counter) {
        auto& progress = services_.progress;
        routine_.step(118, [&] {
            progress.setCaption("Processing string " + std::to_string(counter) + " in file " +
                                FileNameOfPath(name_));
        });
        routine_.step(120, [&] { progress.repaint(); });
        routine_.step(122, [&] { progress.yieldToEventLoop(); });
    }

    void writeLine(std::string_view line, PieceBuffer& out, CellWriter& cells) {
        if (table()) {
            cells.beginRecord();
            splitter_.forEach(line, [&](std::string_view field) { cells.wholeCell(field); });
            cells.endRecord();
            return;
        }
        if (!line.empty()) {
            routine_.mark(156);
            if (extras_.escapeHtml) {
                AppendEscapedTo(out, line);
            } else {
                out.append(line);
            }
        }
    }

    bool writeTail(PieceBuffer& out) {
        const bool table = this->table();
        return routine_.step(table ? 160 : 162, [&] {
            out.append(table ? kTableTail : kParagraphTail);
            if (extras_.wholeDocument) {
                out.append(kDocumentTail);
            }
        });
    }

    bool close(PieceBuffer& out) {
        routine_.step(164, [&] { ownedInput_.reset(); });
        return routine_.step(166, [&] {
            out.flush();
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
    FieldSplitter splitter_;
    const WriterServices& services_;
    GuardedRoutine routine_;
    MarkupRules rules_;
    std::string documentHead_;
    WriterNotes* notes_ = nullptr;
    const std::string* outputPath_ = nullptr;
    std::unique_ptr<platform::ReplacementFile> ownedOutput_;
    std::unique_ptr<platform::ReadStream> ownedInput_;
    platform::ReplacementFile* output_ = nullptr;
};

}  // namespace

bool ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                        RenderMode mode, const std::string& separator,
                        const WriterServices& services) {
    return ConvertFilesFSOHTM(inputPath, outputPath, Rendering{mode, separator}, services);
}

bool ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                        const Rendering& rendering, const WriterServices& services,
                        WriterNotes* notes, const CheckedFiles* checked) {
    FileConversion conversion(inputPath, rendering, services);
    conversion.setNotes(notes);
    return conversion.runFiles(inputPath, outputPath, checked);
}

bool ConvertStream(platform::ReadStream& input, platform::ReplacementFile& output,
                   const std::string& name, const Rendering& rendering,
                   const WriterServices& services, WriterNotes* notes) {
    FileConversion conversion(name, rendering, services);
    conversion.setNotes(notes);
    return conversion.run(input, output);
}

}  // namespace tessaline
