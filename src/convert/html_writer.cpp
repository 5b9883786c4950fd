#include "convert/html_writer.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "convert/color_to_hex_rgb.h"
#include "convert/conversion_run.h"
#include "convert/field_splitter.h"
#include "convert/line_reader.h"
#include "convert/piece_buffer.h"

namespace tessaline {

namespace {

constexpr std::string_view kTableHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
constexpr std::string_view kRowStart = "\t<tr>\r\n";
constexpr std::string_view kCellTail = "</font></td>\r\n";
constexpr std::string_view kRowEnd = "\t</tr>\r\n";
constexpr std::string_view kTableTail = "</table>\r\n";
constexpr std::string_view kParagraphTail = "</font></p>\r\n";
constexpr std::string_view kEmptyField = " ";
constexpr std::int64_t kLinesPerProgress = 1000;

class OutputWouldReplaceInput : public std::runtime_error {
  public:
    OutputWouldReplaceInput() : std::runtime_error("The output file is the input file itself") {}
};

std::string FontAttributes(const FontStyle& font) {
    return "<font size='" + font.size + "' face='" + font.face + "' color='" +
           ColorToHexRGB(std::to_string(font.color)) + "'>";
}

class FileConversion {
  public:
    FileConversion(const std::string& inputPath, const std::string& outputPath, RenderMode mode,
                   const std::string& separator, const WriterServices& services)
        : inputPath_(inputPath),
          outputPath_(outputPath),
          mode_(mode),
          splitter_(separator),
          services_(services),
          routine_(services.reporter, location::kConvertFile) {}

    bool run() {
        if (!open()) {
            return false;
        }
        LineReader lines(*input_);
        PieceBuffer out(*output_);
        return writeHead(out) && writeBody(lines, out) && writeTail(out) && close(out);
    }

  private:
    bool open() {
        auto& fs = services_.fs;
        return routine_.step(102, [&] {
            // Replacing the input with its own HTML would lose it.
            if (WouldReplaceInput(inputPath_, outputPath_, fs)) {
                throw OutputWouldReplaceInput();
            }
            output_ = fs.openReplacement(outputPath_);
        }) && routine_.step(104, [&] { input_ = fs.openForReading(inputPath_); });
    }

    bool writeHead(PieceBuffer& out) {
        if (mode_ == RenderMode::Table) {
            return routine_.step(108, [&] { out.append(kTableHead); });
        }
        return routine_.step(
            110, [&] { out.append("<p>" + FontAttributes(services_.font.font()) + "\r\n"); });
    }

    bool writeBody(LineReader& lines, PieceBuffer& out) {
        std::int64_t counter = 0;
        for (;;) {
            bool atEnd = true;
            if (!routine_.step(112, [&] { atEnd = lines.atEnd(); })) {
                return false;
            }
            if (atEnd) {
                return true;
            }
            ++counter;
            if (counter % kLinesPerProgress == 0) {
                showProgress(counter);
            }
            std::string_view line;
            if (!routine_.step(124, [&] { line = lines.next(); }) ||
                !routine_.attempt([&] { writeLine(line, out); })) {
                return false;
            }
        }
    }

    // A failing caption, repaint or yield costs only its own step.
    void showProgress(std::int64_t counter) {
        auto& progress = services_.progress;
        routine_.step(118, [&] {
            progress.setCaption("Processing string " + std::to_string(counter) + " in file " +
                                FileNameOfPath(inputPath_));
        });
        routine_.step(120, [&] { progress.repaint(); });
        routine_.step(122, [&] { progress.yieldToEventLoop(); });
    }

    void writeLine(std::string_view line, PieceBuffer& out) {
        if (mode_ == RenderMode::Table) {
            writeRow(line, out);
            return;
        }
        if (!line.empty()) {
            routine_.mark(156);
            out.append(line);
        }
    }

    void writeRow(std::string_view line, PieceBuffer& out) {
        routine_.mark(128);
        out.append(kRowStart);
        routine_.mark(130);
        splitter_.forEach(line, [&](std::string_view field) {
            routine_.mark(134);
            refreshCellHead();
            routine_.mark(140);
            out.append(cellHead_, field.empty() ? kEmptyField : field, kCellTail);
        });
        routine_.mark(144);
        out.append(kRowEnd);
    }

    // The font is read at every cell; the cell head is rebuilt only when it changed.
    void refreshCellHead() {
        const auto revision = services_.font.fontRevision();
        if (!cellHeadKnown_ || revision != cellHeadRevision_) [[unlikely]] {
            rebuildCellHead(revision);
        }
    }

    [[gnu::noinline]] void rebuildCellHead(std::uint64_t revision) {
        cellHead_ = "\t\t<td>" + FontAttributes(services_.font.font());
        cellHeadRevision_ = revision;
        cellHeadKnown_ = true;
    }

    bool writeTail(PieceBuffer& out) {
        if (mode_ == RenderMode::Table) {
            return routine_.step(160, [&] { out.append(kTableTail); });
        }
        return routine_.step(162, [&] { out.append(kParagraphTail); });
    }

    bool close(PieceBuffer& out) {
        routine_.step(164, [&] { input_.reset(); });
        return routine_.step(166, [&] {
            out.flush();
            output_->commit();
        });
    }

    const std::string& inputPath_;
    const std::string& outputPath_;
    RenderMode mode_;
    FieldSplitter splitter_;
    const WriterServices& services_;
    GuardedRoutine routine_;
    std::unique_ptr<platform::ReplacementFile> output_;
    std::unique_ptr<platform::ReadStream> input_;
    std::string cellHead_;
    std::uint64_t cellHeadRevision_ = 0;
    bool cellHeadKnown_ = false;
};

}  // namespace

bool ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                        RenderMode mode, const std::string& separator,
                        const WriterServices& services) {
    return FileConversion(inputPath, outputPath, mode, separator, services).run();
}

}  // namespace tessaline
